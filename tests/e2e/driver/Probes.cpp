/*
 * Reads windows of other processes, process names and screen pixels, and turns them into strings
 * and numbers for the commands. Whatever needs an answer from the other program goes through
 * SendWithin, which bounds the wait; SendBounded is its ANSI form, and ListEntry uses the UTF-16
 * one. The remaining probes ask the system and send no message. Failure shows as nothing, an empty
 * string or 0, and no probe prints anything.
 */
#include "Probes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace driver {
namespace {

// Longer than any title or label the programs under test show.
constexpr int kTextCapacity = 4096;
// A program that does not answer a sent message within this is taken as not answering
// (WM_GETTEXT then reads "").
constexpr UINT kAnswerTimeoutMs = 2000;

using SendTimeout = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM, UINT, UINT, PDWORD_PTR);

// `send` is SendMessageTimeoutA or SendMessageTimeoutW, so both share one time limit. The call's
// return value tells whether an answer came, and `result` holds the answer itself: an answer of 0
// is a value, not nothing.
std::optional<LRESULT> SendWithin(SendTimeout send, HWND window, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG gives up without waiting out the time when the system already holds the
    // window's thread to be hung.
    if (!send(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

// The messages that read a list's entries, a combo box's or a list box's.
struct ListMessages {
    UINT count;
    UINT length;
    UINT text;
};
// Both sets work alike, with the index in wParam, the buffer in lParam and a negative answer for
// an error, so ListEntry needs no case for either kind.
constexpr ListMessages kComboMessages{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT};
constexpr ListMessages kListBoxMessages{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT};

// Entry `index` of a list. Wine 8 hands another process's CB_GETLBTEXT back in UTF-16
// even when asked in ANSI: asked in UTF-16 here, and converted.
std::optional<std::string> ListEntry(HWND list, const ListMessages& messages, WPARAM index) {
    // The length first: the buffer must hold the entry.
    const auto length = SendWithin(SendMessageTimeoutW, list, messages.length, index, 0);
    // The terminating zero needs a place too: 4095 characters still fit, 4096 are refused. A
    // negative length means the list has no such entry.
    if (!length || *length < 0 || *length >= kTextCapacity) return std::nullopt;
    std::vector<wchar_t> wide(kTextCapacity, L'\0');
    const auto copied = SendWithin(SendMessageTimeoutW, list, messages.text, index,
                                   reinterpret_cast<LPARAM>(wide.data()));
    // A list may tell a length larger than the text, so fewer characters are accepted; more than
    // it told contradicts the first answer.
    if (!copied || *copied < 0 || *copied > *length) return std::nullopt;
    // Two bytes for each UTF-16 unit, as a double-byte code page may need. The count is passed on
    // below, so no terminating zero is converted, and a failed conversion gives an empty entry.
    std::vector<char> text(kTextCapacity * 2, '\0');
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(*copied),
                                          text.data(), static_cast<int>(text.size()), nullptr,
                                          nullptr);
    return std::string(text.data(), bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
}

}  // namespace

// GetWindowTextA does not ask another process's window, so it cannot fetch what an edit control
// there holds; WindowText does that.
std::string WindowTitle(HWND window) {
    std::vector<char> text(kTextCapacity, '\0');
    const int length = GetWindowTextA(window, text.data(), kTextCapacity);
    return std::string(text.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::optional<LRESULT> SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendWithin(SendMessageTimeoutA, window, message, wParam, lParam);
}

std::string WindowText(HWND window) {
    std::vector<char> text(kTextCapacity, '\0');
    const std::optional<LRESULT> length =
        SendBounded(window, WM_GETTEXT, kTextCapacity, reinterpret_cast<LPARAM>(text.data()));
    if (!length || *length < 0) return {};
    // The length comes from the other program, so it is cut to what the buffer can hold.
    return std::string(text.data(),
                       std::min<std::size_t>(static_cast<std::size_t>(*length), kTextCapacity - 1));
}

// Class names ignore case in Windows, and so does this comparison.
bool IsListBox(HWND window) {
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, WindowClass(window).c_str(), -1,
                          "ListBox", -1) == CSTR_EQUAL;
}

// A window that is not a list box is asked as a combo box. One unreadable entry drops the whole
// list, so a position in the result is always the index in the control; an empty list is a valid
// result.
std::optional<std::vector<std::string>> ListEntries(HWND list) {
    const ListMessages& messages = IsListBox(list) ? kListBoxMessages : kComboMessages;
    const std::optional<LRESULT> count = SendBounded(list, messages.count, 0, 0);
    if (!count || *count < 0) return std::nullopt;
    std::vector<std::string> entries;
    for (LRESULT i = 0; i < *count; ++i) {
        std::optional<std::string> entry = ListEntry(list, messages, static_cast<WPARAM>(i));
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::string WindowClass(HWND window) {
    char name[256] = {};
    const int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

DWORD WindowProcess(HWND window) {
    // Stays 0 when the call sets nothing, as for a window that has gone.
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

std::string ProcessImageName(DWORD pid) {
    // The limited right is enough for the image name and is granted for more processes than the
    // full query right.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return {};
    char path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    // `size` goes in as the room in `path` and comes back as the length without the terminating
    // zero.
    const BOOL read = QueryFullProcessImageNameA(process, 0, path, &size);
    CloseHandle(process);
    if (!read) return {};
    const std::string full(path, size);
    // "C:\Tools\Quillo.exe" becomes "Quillo.exe"; a path without a separator is kept whole.
    const std::size_t slash = full.find_last_of("\\/");
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

std::string HandleText(HWND window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
    return text;
}

std::optional<std::string> ScreenPixel(int x, int y) {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return std::nullopt;
    const COLORREF colour = GetPixel(screen, x, y);
    // Released before the colour is checked, so both ways out give the screen's context back.
    ReleaseDC(nullptr, screen);
    if (colour == CLR_INVALID) return std::nullopt;
    char text[8];
    // A COLORREF holds red in its lowest byte, so printing it as one number would swap red and
    // blue: 0x0080FF comes out as "ff8000".
    std::snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

}  // namespace driver
