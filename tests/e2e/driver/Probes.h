// What the driver reads from other processes' windows and from the screen.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace driver {

// The text the window manager keeps for a window; never blocks on a hung program.
std::string WindowTitle(HWND window);
// Sends a message and waits for the answer, but never longer than a program that works
// takes; nothing when it did not answer in time (hung, or held in a modal box).
std::optional<LRESULT> SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The text the window itself reports (WM_GETTEXT): what an edit control holds now, a drop-
// down list's chosen entry.
std::string WindowText(HWND window);
// A combo box's or a list box's entries in their order; nothing when it does not answer.
std::optional<std::vector<std::string>> ListEntries(HWND list);
// Whether the window is a list box (the other lists the driver reads are combo boxes).
bool IsListBox(HWND window);
std::string WindowClass(HWND window);
DWORD WindowProcess(HWND window);
// The image file name of a process ("Quillo.exe"), or "" when it cannot be read.
std::string ProcessImageName(DWORD pid);
// A handle as the driver prints it and reads it back: 0x followed by hex digits.
std::string HandleText(HWND window);
// The screen pixel as RRGGBB, or nothing off the screen.
std::optional<std::string> ScreenPixel(int x, int y);

}  // namespace driver
