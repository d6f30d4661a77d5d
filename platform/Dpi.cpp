#include "platform/Dpi.h"

#include <cstdint>
#include <limits>

namespace quillo {

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = (denominator < 0 ? -std::int64_t{denominator} : denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (product < 0 ? -product : product) + half;
    const std::int64_t quotient =
        magnitude / (denominator < 0 ? -std::int64_t{denominator} : denominator);
    const std::int64_t result = negative ? -quotient : quotient;
    // Windows gives -1 where the result does not fit; nothing here comes near it.
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) {
        return -1;
    }
    return static_cast<int>(result);
}

int ScaleToDpi(int value, unsigned dpi) {
    return MulDivRounded(value, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

int ScaleFromDpi(int value, unsigned dpi) {
    return MulDivRounded(value, static_cast<int>(kBaseDpi), static_cast<int>(dpi));
}

LogFont ScaleToDpi(LogFont font, unsigned dpi) {
    font.height = ScaleToDpi(font.height, dpi);
    font.width = ScaleToDpi(font.width, dpi);
    return font;
}

LogFont ScaleFromDpi(LogFont font, unsigned dpi) {
    font.height = ScaleFromDpi(font.height, dpi);
    font.width = ScaleFromDpi(font.width, dpi);
    return font;
}

ThreadDpiAwareness::ThreadDpiAwareness(WindowSystem& windows, DpiAwarenessContext context)
    : windows_(windows),
      previous_(context != 0 ? windows.SetThreadDpiAwarenessContext(context) : 0) {}

ThreadDpiAwareness::~ThreadDpiAwareness() {
    if (previous_ != 0) windows_.SetThreadDpiAwarenessContext(previous_);
}

bool GetOwnWindowRect(WindowSystem& windows, WindowHandle window, Rect* rect) {
    const ThreadDpiAwareness own(windows, windows.GetWindowDpiAwarenessContext(window));
    return windows.GetWindowRect(window, rect);
}

bool GetWindowCornerOnScreen(WindowSystem& windows, WindowHandle window, Point* corner) {
    // Read and converted in the window's own coordinates: the conversion takes a point
    // inside the window as its program sees it.
    const ThreadDpiAwareness own(windows, windows.GetWindowDpiAwarenessContext(window));
    Rect rect;
    if (!windows.GetWindowRect(window, &rect)) return false;
    *corner = {rect.left, rect.top};
    windows.LogicalToPhysicalPointForPerMonitorDPI(window, corner);
    return true;
}

}  // namespace quillo
