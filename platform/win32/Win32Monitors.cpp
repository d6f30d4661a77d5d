// The monitors and their scales, over user32's multiple-monitor calls and shcore's
// GetDpiForMonitor, each looked up where older Windows lacks it.
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32WindowSystem.h"

namespace quillo::win32 {
namespace {

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI: the scale Settings gives the monitor

}  // namespace

MonitorHandle Win32WindowSystem::MonitorFromRect(const Rect& rect, std::uint32_t flags) {
    const RECT native = ToRECT(rect);
    return ToOpaque(::MonitorFromRect(&native, flags));
}

bool Win32WindowSystem::GetMonitorInfoA(MonitorHandle monitor, Rect* rect, Rect* workArea) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoA(ToNative<HMONITOR>(monitor), &info)) return false;
    if (rect != nullptr) *rect = FromRECT(info.rcMonitor);
    if (workArea != nullptr) *workArea = FromRECT(info.rcWork);
    return true;
}

unsigned Win32WindowSystem::GetDpiForMonitor(MonitorHandle monitor) {
    UINT x = 0;
    UINT y = 0;
    const DpiFunctions& dpi = Dpi();
    if (dpi.getDpiForMonitor != nullptr &&
        SUCCEEDED(dpi.getDpiForMonitor(ToNative<HMONITOR>(monitor), kEffectiveDpi, &x, &y)) &&
        x != 0) {
        return x;
    }
    // Windows 7 has one scale for every monitor.
    return ScreenDpi();
}

bool Win32WindowSystem::AdjustWindowRectExForDpi(WindowHandle window, Rect* rect, unsigned atDpi) {
    const DpiFunctions& dpi = Dpi();
    if (rect == nullptr || dpi.adjustWindowRectExForDpi == nullptr) return false;
    const HWND native = ToHwnd(window);
    const auto style = static_cast<DWORD>(::GetWindowLongA(native, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongA(native, GWL_EXSTYLE));
    RECT adjusted = ToRECT(*rect);
    if (!dpi.adjustWindowRectExForDpi(&adjusted, style, ::GetMenu(native) != nullptr ? TRUE : FALSE,
                                      exStyle, atDpi)) {
        return false;
    }
    *rect = FromRECT(adjusted);
    return true;
}

}  // namespace quillo::win32
