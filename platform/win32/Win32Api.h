// The one way platform/win32 reaches <windows.h>, and the conversions between the
// platform's opaque values and Win32's own types.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// <windows.h> renames LoadIcon to LoadIconA, which would rename the platform's own
// WindowSystem::LoadIcon in this folder only.
#undef LoadIcon

#include <cstdint>

#include "platform/Types.h"

namespace quillo::win32 {

// Handles travel through the portable code as integers of the same width.
template <typename Native>
Native ToNative(std::uintptr_t handle) {
    return reinterpret_cast<Native>(handle);
}

inline std::uintptr_t ToOpaque(const void* handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

inline HWND ToHwnd(WindowHandle window) { return ToNative<HWND>(window); }

inline RECT ToRECT(const Rect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

inline Rect FromRECT(const RECT& rect) { return Rect{rect.left, rect.top, rect.right, rect.bottom}; }

inline POINT ToPOINT(const Point& point) { return POINT{point.x, point.y}; }

inline Point FromPOINT(const POINT& point) { return Point{point.x, point.y}; }

}  // namespace quillo::win32
