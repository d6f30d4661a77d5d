// The monitors of the simulated desktop, as Windows' documentation describes them
// ("Multiple Display Monitors", MonitorFromRect, GetMonitorInfo, GetDpiForMonitor): each a
// rectangle of the virtual screen in physical pixels, the primary's top-left at (0, 0),
// with a work area (the rectangle less the taskbar) and a scale of its own, the one
// Settings' Scale gives it. What a window does when it comes onto a monitor of another
// scale is in SimWindowSystem's part in SimMonitors.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/Types.h"

namespace quillo::sim {

struct SimMonitor {
    Rect rect;
    Rect workArea;
    unsigned dpi = 96;
};

// A monitor with the taskbar along its bottom edge, 40 pixels high at 100 %, as Windows
// 10 and 11 draw it.
SimMonitor MonitorWithTaskbar(const Rect& rect, unsigned dpi);

// MonitorFromRect: the monitor with the largest area of intersection with the rectangle;
// for a rectangle on none, the nearest one (`nearest`) or none at all.
std::optional<std::size_t> MonitorFromRect(const std::vector<SimMonitor>& monitors,
                                           const Rect& rect, bool nearest);

// The caption and borders of a captioned window drawn at `dpi`. A per-monitor v2 window's
// follow its scale ("automatic non-client area scaling" in "High DPI Desktop Application
// Development on Windows"); a per-monitor v1 window's keep the scale it was made at.
Rect CaptionFrameAt(unsigned dpi);

}  // namespace quillo::sim
