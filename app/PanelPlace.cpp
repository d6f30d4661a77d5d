// Where the panel starts. The contest file keeps the panel's place in 96-dpi pixels at the
// system's scale, which docking, a change of scale or a remote desktop may have changed
// since, so the place may now be on no monitor. And where monitors have scales of their
// own, the panel must be laid out at the scale of the monitor that will hold most of it,
// or it arrives there at another scale's size.
#include <algorithm>

#include "app/QuilloDlg.h"
#include "platform/Dpi.h"

namespace quillo {
namespace {

constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;

Rect At(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy};
}

// `place` moved inside the monitor's work area, its top and left edges first where it is
// larger.
Rect IntoWorkArea(WindowSystem& windows, MonitorHandle monitor, const Rect& place) {
    Rect work;
    if (!windows.GetMonitorInfoA(monitor, nullptr, &work)) return place;
    const Point corner{std::max(work.left, std::min(place.left, work.right - place.Width())),
                       std::max(work.top, std::min(place.top, work.bottom - place.Height()))};
    return At(corner, {place.Width(), place.Height()});
}

unsigned ScaleOf(WindowSystem& windows, MonitorHandle monitor, unsigned fallback) {
    const unsigned dpi = windows.GetDpiForMonitor(monitor);
    return dpi != 0 ? dpi : fallback;
}

}  // namespace

CQuilloDlg::StartPlace CQuilloDlg::PlaceAtStart() {
    WindowSystem& windows = platform_.windows;
    const unsigned systemDpi = PositionDpi();
    // Windows keeps window coordinates within 16 bits, whatever a hand-edited file holds.
    const auto coordinate = [&](int stored) {
        return std::clamp(ScaleToDpi(stored, systemDpi), kMinCoordinate, kMaxCoordinate);
    };
    const Point corner{coordinate(xStart), coordinate(yStart)};
    const auto placeAt = [&](unsigned dpi) { return At(corner, WindowSizeAt(dpi)); };
    const auto scaleOf = [&](MonitorHandle monitor) { return ScaleOf(windows, monitor, systemDpi); };
    const auto holderAt = [&](unsigned dpi) {
        return windows.MonitorFromRect(placeAt(dpi), kMonitorDefaultToNearest);
    };

    const MonitorHandle saved = windows.MonitorFromRect(placeAt(systemDpi), kMonitorDefaultToNull);
    if (saved != 0) {
        // Across monitors of two scales the panel's size at each decides which holds most
        // of it: a scale whose monitor still holds most of it at that scale's size.
        for (const unsigned dpi : {scaleOf(saved), scaleOf(holderAt(scaleOf(saved)))}) {
            if (scaleOf(holderAt(dpi)) == dpi) return {corner, dpi, false};
        }
    }
    // Across two monitors that would each hand it to the other as its size changed: whole
    // on the one holding most of its saved place. On no monitor: whole on the nearest.
    const MonitorHandle nearest = saved != 0 ? saved : holderAt(systemDpi);
    const unsigned dpi = scaleOf(nearest);
    const Rect place = IntoWorkArea(windows, nearest, placeAt(dpi));
    return {{place.left, place.top}, dpi, true};
}

Rect CQuilloDlg::OnMonitorOfScale(const Rect& place, unsigned dpi) {
    WindowSystem& windows = platform_.windows;
    const unsigned systemDpi = PositionDpi();
    if (ScaleOf(windows, windows.MonitorFromRect(place, kMonitorDefaultToNearest), systemDpi) == dpi) {
        return place;
    }
    // Across two monitors the size a scale gives the panel can hand most of it to the
    // other one, whose scale would hand it back: it goes whole onto the monitor whose
    // scale it takes.
    Rect now;
    windows.GetWindowRect(Handle(), &now);
    const MonitorHandle home = windows.MonitorFromRect(now, kMonitorDefaultToNearest);
    if (ScaleOf(windows, home, systemDpi) != dpi) return place;
    return IntoWorkArea(windows, home, place);
}

}  // namespace quillo
