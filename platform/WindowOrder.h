// Putting a window above every other window, or behind all of them: the panel's on-top
// setting and the logger's tuning windows use the same pair of moves.
#pragma once

#include "platform/Win32Constants.h"
#include "platform/WindowSystem.h"

namespace quillo {

// Topmost, at the top of the topmost band, and in the foreground.
inline void RaiseAboveAll(WindowSystem& windows, WindowHandle window) {
    constexpr std::uint32_t kKeepPlace = kSwpNoMove | kSwpNoSize;
    windows.SetWindowPos(window, kHwndTopmost, 0, 0, 0, 0, kKeepPlace);
    windows.SetWindowPos(window, kHwndTop, 0, 0, 0, 0, kKeepPlace);
    windows.SetForegroundWindow(window);
}

// No longer topmost, and at the bottom of the z order.
inline void LowerBelowAll(WindowSystem& windows, WindowHandle window) {
    constexpr std::uint32_t kKeepPlace = kSwpNoMove | kSwpNoSize;
    windows.SetWindowPos(window, kHwndNoTopmost, 0, 0, 0, 0, kKeepPlace);
    windows.SetWindowPos(window, kHwndBottom, 0, 0, 0, 0, kKeepPlace);
}

}  // namespace quillo
