// The display-scale calls of newer Windows, found in user32 and shcore at run time, so
// that the program still starts where they are missing (each is null there).
#pragma once

#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

struct DpiFunctions {
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;                        // Windows 10 1607
    UINT(WINAPI* getDpiForSystem)() = nullptr;                            // Windows 10 1607
    HANDLE(WINAPI* setThreadDpiAwarenessContext)(HANDLE) = nullptr;       // Windows 10 1607
    HANDLE(WINAPI* getWindowDpiAwarenessContext)(HWND) = nullptr;         // Windows 10 1607
    BOOL(WINAPI* logicalToPhysicalPointForPerMonitorDPI)(HWND, POINT*) = nullptr;  // 8.1
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;  // 10 1607
    // shcore's, MDT_EFFECTIVE_DPI for its type.
    HRESULT(WINAPI* getDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;  // 8.1
    BOOL(WINAPI* physicalToLogicalPointForPerMonitorDPI)(HWND, POINT*) = nullptr;  // 8.1
};

const DpiFunctions& Dpi();

// The screen's dpi as GDI reports it, where Windows has no per-window dpi.
UINT ScreenDpi();

}  // namespace quillo::win32
