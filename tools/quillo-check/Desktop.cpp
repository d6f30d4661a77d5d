#include "tools/quillo-check/Desktop.h"

#include <algorithm>

#include "tools/quillo-check/Pause.h"

namespace quillo::check {
namespace {

constexpr int kPollMilliseconds = 50;

struct Search {
    DWORD processId;
    const char* className;
    const std::string* titlePart;
    Owned owned;
    HWND found;
};

BOOL CALLBACK CollectTop(HWND window, LPARAM param) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    reinterpret_cast<std::vector<TopWindow>*>(param)->push_back({WindowText(window), processId});
    return TRUE;
}

BOOL CALLBACK FindOne(HWND window, LPARAM param) {
    Search& search = *reinterpret_cast<Search*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId || !IsWindowVisible(window) ||
        (search.owned == Owned::No && GetWindow(window, GW_OWNER) != nullptr)) {
        return TRUE;
    }
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (search.className != nullptr && lstrcmpA(className, search.className) != 0) return TRUE;
    if (WindowText(window).find(*search.titlePart) == std::string::npos) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

std::vector<TopWindow> TopWindows() {
    std::vector<TopWindow> windows;
    EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindWindowOf(DWORD processId, const char* className, const std::string& titlePart,
                  Owned owned) {
    Search search{processId, className, &titlePart, owned, nullptr};
    EnumWindows(FindOne, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WindowText(HWND window) {
    // Titles the check compares are short; 256 bytes hold any the panel or logger sets.
    char text[256] = {};
    DWORD_PTR length = 0;
    // A program that hangs must not hang the check.
    if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 1000, &length)) {
        return {};
    }
    return std::string(text, std::min<std::size_t>(length, sizeof text - 1));
}

POINT Centre(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0;; waited += kPollMilliseconds) {
        if (done()) return true;
        if (waited >= milliseconds) return false;
        Pause(kPollMilliseconds);
    }
}

}  // namespace quillo::check
