// Which window a driver command acts on: a top-level window picked by its traits, then,
// for each --child id in turn, the control with that id inside it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

struct Selector {
    std::string title;      // exact window text
    std::string className;  // exact window class
    std::string exe;        // image name of the owning process, in any case
    DWORD pid = 0;          // Windows process id
    HWND hwnd = nullptr;    // a handle printed by an earlier command
    bool foreground = false;
    bool hidden = false;    // hidden top-level windows match too
    std::vector<int> childIds;

    bool Empty() const;
    // How the selector reads on the command line, for messages.
    std::string Describe() const;
};

// Every window the selector names, topmost first; empty when none does.
std::vector<HWND> FindWindows(const Selector& selector);

// The first of FindWindows, or nullptr.
HWND FindFirstWindow(const Selector& selector);

}  // namespace driver
