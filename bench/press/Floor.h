// The floor of a press of "[F2]": the Win32 calls the press makes, in its order, in plain
// code. The press (PressCommandString), as the simulated desktop's journal and the code
// show it:
//   refresh: SetForegroundWindow(main); Sleep(50); GetDC(NULL); for radio r until
//     GetDlgItem(bar, 1100 + r) is null, GetDlgItemTextA(bar, 1200 + r) through 32, and
//     for a status that begins with a number GetWindowRect(entry) and GetPixel at its
//     corner, white giving SetWindowTextA(panel, status); ReleaseDC.
//   discovery, with the mode the refresh found: EnumWindows + GetWindowTextA (128) down to
//     the title holding " - WriteLog"; GetDlgItem(main, 39402); the refresh again; then
//     CW: EnumWindows + GetClassNameA (128) down to "QZVN_CW";
//     RTTY: EnumWindows + GetWindowTextA (128) over every window, and with two keyboard
//       windows or more GetSystemMetrics five times, GetWindowRect of each set's receiver,
//       keyboard and Rttyrite, GetWindowsDirectoryA and writelog.ini's Rttyrite and Scope
//       X and Y for sets 1 to 4 by GetPrivateProfileIntA (16 reads).
//   items: PostMessageA(main, WM_COMMAND, 73716), PostMessageA(main, WM_COMMAND, 103);
//     SetForegroundWindow(main).
#pragma once

#include <windows.h>

namespace bench {

enum class FloorMode { Cw, Rtty };

// The logger's windows as the last discovery found them, as the panel keeps them.
struct FloorWindows {
    HWND main = nullptr;
    HWND entryBar = nullptr;
    HWND panel = nullptr;  // the floor's own window, whose title the refresh writes
};

// The discovery's search for the main window and its entry bar.
void FindFloorWindows(FloorWindows& windows);

// One press's calls, up to the closing 103 and the logger put in front.
void FloorPress(FloorWindows& windows, FloorMode mode);

}  // namespace bench
