// Finding the logger's windows the way the panel does: by title, class and control id,
// over EnumWindows from the top of the Z order down.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/standin-logger/Options.h"

namespace check {

std::string TitleOf(HWND window);

// Top-level windows that pass the test, in EnumWindows order.
std::vector<HWND> TopLevelWindows(const std::function<bool(HWND)>& test);

// The first top-level window whose title contains " - WriteLog".
HWND FindMainWindow();

// The first top-level window whose title begins with the prefix.
HWND FindByTitlePrefix(const std::string& prefix);

struct FoundBar {
    HWND bar;
    standin::BarPlace place;
};

// The entry bar, tried in the panel's order: the main window's child 39402, the bottom
// dock bar's 39402, then 59402 of the top, right and left dock bars, then the floating
// frame's 39402 and 59402 of its dock bar 59423.
std::optional<FoundBar> FindEntryBar(HWND main);

// Whether a keyboard-transmit window sits where the panel looks for it inside an
// Rttyrite window: at its left + SM_CXFRAME and top + SM_CYCAPTION + SM_CYMENU +
// SM_CXFRAME, or pushed back onto the screen.
bool KeyboardFits(const RECT& rttyrite, const RECT& keyboard);

// SendMessage with a limit: nothing when the window's program does not answer in time.
std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A control's text as its own program holds it (WM_GETTEXT), "" when it does not answer.
std::string ControlText(HWND control);

// The colour of a screen pixel, as the panel reads it.
COLORREF ScreenPixel(int x, int y);

// The clipboard's text, or nothing when it holds none.
std::optional<std::string> ClipboardText();

}  // namespace check
