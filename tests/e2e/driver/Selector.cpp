#include "Selector.h"

#include <algorithm>
#include <cctype>

#include "Probes.h"

namespace driver {
namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool MatchesTopLevel(const Selector& selector, HWND window) {
    if (!selector.hidden && !IsWindowVisible(window)) return false;
    if (!selector.title.empty() && WindowTitle(window) != selector.title) return false;
    if (!selector.className.empty() && WindowClass(window) != selector.className) return false;
    if (selector.pid != 0 || !selector.exe.empty()) {
        const DWORD pid = WindowProcess(window);
        if (selector.pid != 0 && pid != selector.pid) return false;
        if (!selector.exe.empty() && !SameIgnoringCase(ProcessImageName(pid), selector.exe)) {
            return false;
        }
    }
    return true;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Candidates(const Selector& selector) {
    if (selector.hwnd != nullptr) {
        if (!IsWindow(selector.hwnd)) return {};
        return {selector.hwnd};
    }
    if (selector.foreground) {
        const HWND window = GetForegroundWindow();
        if (window == nullptr) return {};
        return {window};
    }
    return TopLevelWindows();
}

HWND DescendToChild(HWND window, const std::vector<int>& childIds) {
    for (const int id : childIds) {
        if (window == nullptr) break;
        window = GetDlgItem(window, id);
    }
    return window;
}

}  // namespace

bool Selector::Empty() const {
    return title.empty() && className.empty() && exe.empty() && pid == 0 && hwnd == nullptr &&
           !foreground;
}

std::string Selector::Describe() const {
    std::string text;
    if (!title.empty()) text += " --title '" + title + "'";
    if (!className.empty()) text += " --class '" + className + "'";
    if (!exe.empty()) text += " --exe " + exe;
    if (pid != 0) text += " --pid " + std::to_string(pid);
    if (hwnd != nullptr) text += " --hwnd " + HandleText(hwnd);
    if (foreground) text += " --foreground";
    for (const int id : childIds) text += " --child " + std::to_string(id);
    return text.empty() ? std::string("(no window named)") : text.substr(1);
}

std::vector<HWND> FindWindows(const Selector& selector) {
    std::vector<HWND> found;
    // A bare handle is taken as it is, child or not; traits pick among top-level windows.
    const bool bareHandle = selector.hwnd != nullptr && selector.title.empty() &&
                            selector.className.empty() && selector.exe.empty() &&
                            selector.pid == 0;
    for (const HWND window : Candidates(selector)) {
        if (!bareHandle && !MatchesTopLevel(selector, window)) continue;
        const HWND target = DescendToChild(window, selector.childIds);
        if (target != nullptr) found.push_back(target);
    }
    return found;
}

HWND FindFirstWindow(const Selector& selector) {
    const std::vector<HWND> found = FindWindows(selector);
    return found.empty() ? nullptr : found.front();
}

}  // namespace driver
