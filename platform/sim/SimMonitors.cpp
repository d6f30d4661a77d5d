#include "platform/sim/SimMonitors.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/Dpi.h"
#include "platform/Win32Constants.h"
#include "platform/sim/SimWindowSystem.h"

namespace quillo::sim {
namespace {

constexpr int kTaskbarHeight = 40;          // pixels at 100 %
constexpr Rect kCaptionFrame{3, 22, 3, 3};  // a dialog's frame at 100 %
constexpr MonitorHandle kFirstMonitor = 0x50000;
// Windows sets no limit: a window that goes on moving between two scales is a fault,
// which this stops and names in the journal.
constexpr int kMostNestedScaleChanges = 8;

std::int64_t Overlap(const Rect& a, const Rect& b) {
    const std::int64_t width = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The squared distance between two rectangles: 0 where they touch or overlap.
std::int64_t Gap(const Rect& a, const Rect& b) {
    const std::int64_t dx =
        std::max({std::int64_t{0}, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
    const std::int64_t dy =
        std::max({std::int64_t{0}, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
    return dx * dx + dy * dy;
}

bool PerMonitorAware(DpiAwarenessContext awareness) {
    return awareness == kDpiContextPerMonitorAware || awareness == kDpiContextPerMonitorAwareV2;
}

bool Captioned(const SimWindow& w) { return (w.style & kWsCaption) == kWsCaption; }

Rect Mapped(const Rect& r, int to, int from) {
    return {MulDivRounded(r.left, to, from), MulDivRounded(r.top, to, from),
            MulDivRounded(r.right, to, from), MulDivRounded(r.bottom, to, from)};
}

}  // namespace

SimMonitor MonitorWithTaskbar(const Rect& rect, unsigned dpi) {
    Rect work = rect;
    work.bottom = std::max(rect.top, rect.bottom - ScaleToDpi(kTaskbarHeight, dpi));
    return {rect, work, dpi};
}

std::optional<std::size_t> MonitorFromRect(const std::vector<SimMonitor>& monitors,
                                           const Rect& rect, bool nearest) {
    std::optional<std::size_t> found;
    std::int64_t most = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const std::int64_t area = Overlap(rect, monitors[i].rect);
        if (area > most) {
            most = area;
            found = i;
        }
    }
    if (found || !nearest) return found;
    std::int64_t closest = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const std::int64_t gap = Gap(rect, monitors[i].rect);
        if (gap < closest) {
            closest = gap;
            found = i;
        }
    }
    return found;
}

Rect CaptionFrameAt(unsigned dpi) {
    return {ScaleToDpi(kCaptionFrame.left, dpi), ScaleToDpi(kCaptionFrame.top, dpi),
            ScaleToDpi(kCaptionFrame.right, dpi), ScaleToDpi(kCaptionFrame.bottom, dpi)};
}

void SimWindowSystem::AddMonitor(const Rect& rect, unsigned monitorDpi) {
    otherMonitors_.push_back(MonitorWithTaskbar(rect, monitorDpi));
}

std::vector<SimMonitor> SimWindowSystem::Monitors() const {
    std::vector<SimMonitor> monitors{
        MonitorWithTaskbar({0, 0, screenWidth, screenHeight}, primaryDpi_ != 0 ? primaryDpi_ : dpi)};
    monitors.insert(monitors.end(), otherMonitors_.begin(), otherMonitors_.end());
    if (wineScaling) {
        for (SimMonitor& monitor : monitors) monitor.dpi = dpi;
    }
    return monitors;
}

std::size_t SimWindowSystem::MonitorOf(WindowHandle window) const {
    const SimWindow* w = Find(window);
    while (w != nullptr && w->parent != 0) w = Find(w->parent);
    if (w == nullptr) return 0;
    return sim::MonitorFromRect(Monitors(), w->rect, true).value_or(0);
}

void SimWindowSystem::ChangeMonitorScale(std::size_t monitor, unsigned monitorDpi) {
    journal_.Add("monitor " + std::to_string(monitor) + " scale " + std::to_string(monitorDpi));
    std::vector<std::pair<WindowHandle, unsigned>> onIt;
    for (const WindowHandle window : zOrder_) {
        if (MonitorOf(window) == monitor) onIt.emplace_back(window, WindowDpi(window));
    }
    if (monitor == 0) {
        primaryDpi_ = monitorDpi;
    } else if (monitor - 1 < otherMonitors_.size()) {
        SimMonitor& changed = otherMonitors_[monitor - 1];
        changed = MonitorWithTaskbar(changed.rect, monitorDpi);
    }
    for (const auto& [window, before] : onIt) FollowMonitor(window, before);
}

unsigned SimWindowSystem::WindowDpi(WindowHandle window) const {
    const SimWindow* w = Find(window);
    while (w != nullptr && w->parent != 0) w = Find(w->parent);
    if (w == nullptr) return dpi;
    return w->dpi != 0 ? w->dpi : Monitors()[MonitorOf(w->handle)].dpi;
}

// What Windows does, from inside the move (SetWindowPos, MoveWindow, the operator's drag)
// or the change of scale, for a per-monitor aware window that is now on a monitor of
// another scale ("High DPI Desktop Application Development on Windows", WM_GETDPISCALEDSIZE,
// WM_DPICHANGED):
// - per-monitor v2 only, WM_GETDPISCALEDSIZE first asks the size the window wants at the
//   new scale "as if the window were to switch" to it, offering the size the move gave it
//   scaled linearly; an answer of FALSE keeps that;
// - then the window has the new scale ("the last DPI sent by WM_DPICHANGED"); per-monitor
//   v2, its caption and borders are drawn at it, its rectangle unchanged;
// - WM_DPICHANGED brings the suggested rectangle: where the move put the window, at that
//   size. The window is expected to take it with SetWindowPos; whatever it does there is
//   what it has when the move returns, since the outer call does not size it again.
void SimWindowSystem::FollowMonitor(WindowHandle window, unsigned dpiBefore) {
    SimWindow* w = Find(window);
    if (w == nullptr || w->parent != 0 || !w->procedure || wineScaling) return;
    const DpiAwarenessContext awareness = GetWindowDpiAwarenessContext(window);
    const unsigned now = Monitors()[MonitorOf(window)].dpi;
    if (!PerMonitorAware(awareness) || now == dpiBefore) return;
    if (scaleChangesUnderWay_ >= kMostNestedScaleChanges) {
        journal_.Add("scale change loop " + w->name);
        return;
    }
    const bool v2 = awareness == kDpiContextPerMonitorAwareV2;
    const int to = static_cast<int>(now);
    const int from = static_cast<int>(dpiBefore);
    Size size{MulDivRounded(w->rect.Width(), to, from), MulDivRounded(w->rect.Height(), to, from)};
    ++scaleChangesUnderWay_;
    if (v2) {
        w->dpi = dpiBefore;
        Size asked = size;
        if (SendMessageA(window, kWmGetDpiScaledSize, now, reinterpret_cast<LParam>(&asked)) != 0) {
            size = asked;
        }
    }
    if (SimWindow* moved = Find(window)) {
        moved->dpi = now;
        if (v2 && Captioned(*moved)) moved->frame = CaptionFrameAt(now);
        Rect suggested{moved->rect.left, moved->rect.top, moved->rect.left + size.cx,
                       moved->rect.top + size.cy};
        SendMessageA(window, kWmDpiChanged, (WParam{now} << 16) | now,
                     reinterpret_cast<LParam>(&suggested));
    }
    --scaleChangesUnderWay_;
}

MonitorHandle SimWindowSystem::MonitorFromRect(const Rect& rect, std::uint32_t flags) {
    // The rectangle comes in the coordinates of the caller's awareness.
    const Rect onScreen = Mapped(rect, static_cast<int>(dpi), static_cast<int>(SeenDpi(ThreadAwareness())));
    const auto found = sim::MonitorFromRect(Monitors(), onScreen, flags == kMonitorDefaultToNearest);
    return found ? kFirstMonitor + *found : 0;
}

bool SimWindowSystem::GetMonitorInfoA(MonitorHandle monitor, Rect* rect, Rect* workArea) {
    const std::vector<SimMonitor> monitors = Monitors();
    if (monitor < kFirstMonitor || monitor - kFirstMonitor >= monitors.size()) return false;
    const SimMonitor& m = monitors[monitor - kFirstMonitor];
    const int seen = static_cast<int>(SeenDpi(ThreadAwareness()));
    if (rect != nullptr) *rect = Mapped(m.rect, seen, static_cast<int>(dpi));
    if (workArea != nullptr) *workArea = Mapped(m.workArea, seen, static_cast<int>(dpi));
    return true;
}

unsigned SimWindowSystem::GetDpiForMonitor(MonitorHandle monitor) {
    const std::vector<SimMonitor> monitors = Monitors();
    if (monitor < kFirstMonitor || monitor - kFirstMonitor >= monitors.size()) return 0;
    // By the caller's awareness, as GetDpiForMonitor answers: 96 to a program that is not
    // DPI aware, the system's to one that is system aware, the monitor's own to one that
    // is per-monitor aware.
    const DpiAwarenessContext awareness = ThreadAwareness();
    if (!PerMonitorAware(awareness)) return SeenDpi(awareness);
    return monitors[monitor - kFirstMonitor].dpi;
}

bool SimWindowSystem::AdjustWindowRectExForDpi(WindowHandle window, Rect* rect, unsigned atDpi) {
    const SimWindow* w = Find(window);
    if (w == nullptr || rect == nullptr) return false;
    // A program per-monitor aware v1 stands here for one on Windows 8.1, which has no such
    // call (Windows 10 1607 brought it).
    if (GetWindowDpiAwarenessContext(window) == kDpiContextPerMonitorAware) return false;
    const Rect frame = Captioned(*w) ? CaptionFrameAt(atDpi) : w->frame;
    *rect = {rect->left - frame.left, rect->top - frame.top, rect->right + frame.right,
             rect->bottom + frame.bottom};
    return true;
}

}  // namespace quillo::sim
