#include "platform/Dpi.h"

#include <cstdint>
#include <limits>
#include <numeric>

#include "platform/Win32Constants.h"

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

namespace {

// How far in from a stretched window's corner its colour is read, in its program's pixels:
// beyond the reach of any filter that mixes a pixel with its neighbours.
constexpr int kPixelsIn = 2;

bool HasDpiContexts(WindowSystem& windows, WindowHandle window) {
    return windows.GetWindowDpiAwarenessContext(window) != 0;
}

// A window on the screen, and as its program sees it.
struct Placement {
    Rect screen;        // in the screen's pixels
    Point ownCorner;    // in its program's coordinates
    bool stretched = false;
    // Only where Windows has no DPI contexts: the dpi its program sees against the
    // screen's.
    unsigned ownDpi = kBaseDpi;
    unsigned screenDpi = kBaseDpi;
};

bool ReadWithContexts(WindowSystem& windows, WindowHandle window, Placement* placement) {
    Rect own;
    if (!GetOwnWindowRect(windows, window, &own)) return false;
    {
        const ThreadDpiAwareness screen(windows, kDpiContextPerMonitorAware);
        if (!windows.GetWindowRect(window, &placement->screen)) return false;
    }
    placement->ownCorner = {own.left, own.top};
    placement->stretched = own.Width() != placement->screen.Width() ||
                           own.Height() != placement->screen.Height();
    return true;
}

// The window's first and last pixels converted to its program's coordinates tell whether
// it is stretched and by how much; the screen's dpi is the one this program sees, which
// before Windows 8.1 is every monitor's.
bool ReadWithoutContexts(WindowSystem& windows, WindowHandle window, Placement* placement) {
    Rect& screen = placement->screen;
    if (!windows.GetWindowRect(window, &screen)) return false;
    const Point lastOnScreen{screen.right - 1, screen.bottom - 1};
    Point first{screen.left, screen.top};
    Point last = lastOnScreen;
    if (!windows.PhysicalToLogicalPointForPerMonitorDPI(window, &first) ||
        !windows.PhysicalToLogicalPointForPerMonitorDPI(window, &last)) {
        return false;
    }
    placement->ownCorner = first;
    placement->screenDpi = placement->ownDpi = windows.GetDpiForSystem();
    placement->stretched = first != Point{screen.left, screen.top} || last != lastOnScreen;
    if (!placement->stretched) return true;
    // Measured along the window's longer side, where a pixel's rounding weighs least.
    const bool across = screen.Width() >= screen.Height();
    const int onScreen = across ? lastOnScreen.x - screen.left : lastOnScreen.y - screen.top;
    const int own = across ? last.x - first.x : last.y - first.y;
    if (onScreen <= 0 || own <= 0) return false;
    placement->ownDpi = static_cast<unsigned>(
        MulDivRounded(static_cast<int>(placement->screenDpi), own, onScreen));
    return placement->ownDpi != 0;
}

bool ReadPlacement(WindowSystem& windows, WindowHandle window, Placement* placement) {
    return HasDpiContexts(windows, window) ? ReadWithContexts(windows, window, placement)
                                           : ReadWithoutContexts(windows, window, placement);
}

}  // namespace

bool GetOwnWindowRect(WindowSystem& windows, WindowHandle window, Rect* rect) {
    if (HasDpiContexts(windows, window)) {
        const ThreadDpiAwareness own(windows, windows.GetWindowDpiAwarenessContext(window));
        return windows.GetWindowRect(window, rect);
    }
    Placement placement;
    if (!ReadWithoutContexts(windows, window, &placement)) return false;
    const auto own = [&](int value) {
        return MulDivRounded(value, static_cast<int>(placement.ownDpi),
                             static_cast<int>(placement.screenDpi));
    };
    const Rect& screen = placement.screen;
    *rect = {placement.ownCorner.x, placement.ownCorner.y, own(screen.right), own(screen.bottom)};
    return true;
}

int GetOwnSystemMetrics(WindowSystem& windows, WindowHandle window, int index) {
    if (HasDpiContexts(windows, window)) {
        const ThreadDpiAwareness own(windows, windows.GetWindowDpiAwarenessContext(window));
        return windows.GetSystemMetrics(index);
    }
    // This program's metrics are made for the screen's dpi; its program's for its own.
    Placement placement;
    const int metric = windows.GetSystemMetrics(index);
    if (!ReadWithoutContexts(windows, window, &placement)) return metric;
    return MulDivRounded(metric, static_cast<int>(placement.ownDpi),
                         static_cast<int>(placement.screenDpi));
}

bool GetCornerPixelOnScreen(WindowSystem& windows, WindowHandle window, Point* pixel) {
    Placement placement;
    if (!ReadPlacement(windows, window, &placement)) return false;
    if (!placement.stretched) {
        *pixel = {placement.screen.left, placement.screen.top};
        return true;
    }
    // The middle of the pixel kPixelsIn in: between where it and the next one begin.
    const Point corner = placement.ownCorner;
    Point from{corner.x + kPixelsIn, corner.y + kPixelsIn};
    Point to{corner.x + kPixelsIn + 1, corner.y + kPixelsIn + 1};
    const ThreadDpiAwareness own(windows, windows.GetWindowDpiAwarenessContext(window));
    if (!windows.LogicalToPhysicalPointForPerMonitorDPI(window, &from) ||
        !windows.LogicalToPhysicalPointForPerMonitorDPI(window, &to)) {
        return false;
    }
    *pixel = {std::midpoint(from.x, to.x), std::midpoint(from.y, to.y)};
    return true;
}

}  // namespace quillo
