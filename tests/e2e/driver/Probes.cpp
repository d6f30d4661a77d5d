#include "Probes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace driver {
namespace {

// Longer than any title or label the programs under test show.
constexpr int kTextCapacity = 4096;
// A program that does not answer WM_GETTEXT within this is reported as showing "".
constexpr UINT kAnswerTimeoutMs = 2000;

}  // namespace

std::string WindowTitle(HWND window) {
    std::vector<char> text(kTextCapacity, '\0');
    const int length = GetWindowTextA(window, text.data(), kTextCapacity);
    return std::string(text.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string WindowText(HWND window) {
    std::vector<char> text(kTextCapacity, '\0');
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXT, kTextCapacity,
                             reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             kAnswerTimeoutMs, &length)) {
        return {};
    }
    return std::string(text.data(), std::min<std::size_t>(length, kTextCapacity - 1));
}

std::string WindowClass(HWND window) {
    char name[256] = {};
    const int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

DWORD WindowProcess(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

std::string ProcessImageName(DWORD pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) return {};
    char path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const BOOL read = QueryFullProcessImageNameA(process, 0, path, &size);
    CloseHandle(process);
    if (!read) return {};
    const std::string full(path, size);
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
    ReleaseDC(nullptr, screen);
    if (colour == CLR_INVALID) return std::nullopt;
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

}  // namespace driver
