// Looking at the desktop from outside, as the check sees it: top-level windows, a
// program's windows, their texts and places in the display's own pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/quillo-check/Refusal.h"

namespace quillo::check {

// Every top-level window with its title and process, shown or not.
std::vector<TopWindow> TopWindows();

// Which top-level windows a search takes: a program's main window has no owner; its
// dialogs and message boxes do.
enum class Owned { No, Any };

// The first shown top-level window of the process whose class is `className` (null for
// any) and whose title holds `titlePart`; null when there is none.
HWND FindWindowOf(DWORD processId, const char* className, const std::string& titlePart,
                  Owned owned = Owned::No);

// The text of a window of any process: a control's as it holds it now, which
// GetWindowText does not read across processes.
std::string WindowText(HWND window);

// The window's centre on the screen.
POINT Centre(HWND window);

// Polls `done` every 50 ms until it holds or `milliseconds` pass; whether it held. Throws
// Stopped (Pause.h) when the operator stops the check meanwhile.
bool WaitUntil(const std::function<bool()>& done, int milliseconds);

}  // namespace quillo::check
