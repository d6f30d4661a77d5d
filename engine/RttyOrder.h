// Which RTTY window serves which radio, worked out from the positions the logger saved
// for its Rttyrite and receiver windows: plain rectangles in, slot orders out.
#pragma once

#include <array>
#include <optional>

#include "platform/Types.h"

namespace quillo {

struct RttyWindowRects {
    std::array<Rect, 4> receivers;
    std::array<Rect, 4> keyboards;
    std::array<Rect, 4> rttyrites;
};

// Saved top-left corners: "Rttyrite".."Rttyrite4" and "Scope".."Scope4" of writelog.ini.
struct RttySavedPositions {
    std::array<Point, 4> rttyrites;
    std::array<Point, 4> receivers;
};

struct RttyScreenMetrics {
    int frame = 0;           // SM_CXFRAME
    int offset = 0;          // SM_CYCAPTION + SM_CYMENU + SM_CXFRAME
    int screenWidth = 0;     // SM_CXFULLSCREEN
    int screenHeight = 0;    // SM_CYFULLSCREEN
};

struct RttySlotOrders {
    // order[i]: the current slot whose window belongs in slot i; nothing keeps the slots.
    std::optional<std::array<int, 4>> receivers;
    std::optional<std::array<int, 4>> keyboards;
    // rttyrites[i]: the slot of the Rttyrite window at radio i's saved position; nothing
    // when no window is there, or when another radio's position names the same window.
    std::array<std::optional<int>, 4> rttyrites;
};

// `count` is the number of keyboard-transmit windows found (2 to 4).
RttySlotOrders MatchRttyWindows(int count, const RttyWindowRects& rects,
                                const RttySavedPositions& saved,
                                const RttyScreenMetrics& metrics);

}  // namespace quillo
