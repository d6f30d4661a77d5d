#include "engine/RttyOrder.h"

#include <algorithm>

namespace quillo {
namespace {

// The first window j below count whose top-left corner is at the saved position.
std::optional<int> AtPosition(int count, const std::array<Rect, 4>& rects, Point saved) {
    for (int j = 0; j < count; ++j) {
        const Rect& r = rects[static_cast<std::size_t>(j)];
        if (r.left == saved.x && r.top == saved.y) return j;
    }
    return std::nullopt;
}

// A keyboard-transmit window opens at its Rttyrite window's inner corner, pushed back
// onto the screen when it would cross the right or bottom edge.
bool SitsInside(const Rect& keyboard, const Rect& rttyrite, const RttyScreenMetrics& m) {
    const bool topsFit = keyboard.top == rttyrite.top + m.offset;
    const bool leftsFit = keyboard.left == rttyrite.left + m.frame;
    if (topsFit) {
        const bool pushedLeft = rttyrite.left + m.frame + keyboard.Width() > m.screenWidth &&
                                keyboard.right == m.screenWidth;
        return leftsFit || pushedLeft;
    }
    if (!leftsFit) return false;
    const bool aboveScreen = rttyrite.top < 0 && keyboard.top < m.offset;
    const bool pushedUp = rttyrite.top + m.offset + keyboard.Height() > m.screenHeight &&
                          keyboard.bottom == m.screenHeight;
    return aboveScreen || pushedUp;
}

}  // namespace

RttySlotOrders MatchRttyWindows(int count, const RttyWindowRects& rects,
                                const RttySavedPositions& saved,
                                const RttyScreenMetrics& metrics) {
    RttySlotOrders orders;
    std::array<int, 4> receivers = {0, 1, 2, 3};
    std::array<int, 4> rites = {0, 1, 2, 3};
    std::array<int, 4> keyboards = {0, 1, 2, 3};
    std::array<std::optional<int>, 4> riteAt;
    bool receiversMatch = true;
    bool keyboardsMatch = true;
    for (int i = 0; i < count; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        const auto receiver = AtPosition(count, rects.receivers, saved.receivers[slot]);
        const auto rite = AtPosition(count, rects.rttyrites, saved.rttyrites[slot]);
        receiversMatch = receiversMatch && receiver.has_value();
        keyboardsMatch = keyboardsMatch && rite.has_value();
        receivers[slot] = receiver.value_or(i);
        rites[slot] = rite.value_or(i);
        riteAt[slot] = rite;

        std::optional<int> keyboard;
        for (int j = 0; j < count && !keyboard; ++j) {
            if (SitsInside(rects.keyboards[static_cast<std::size_t>(j)], rects.rttyrites[slot],
                           metrics)) {
                keyboard = j;
            }
        }
        keyboardsMatch = keyboardsMatch && keyboard.has_value();
        keyboards[slot] = keyboard.value_or(i);
    }
    // A window that two radios' saved positions name is neither's for certain.
    const auto named = riteAt.begin() + count;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (riteAt[i] && std::count(riteAt.begin(), named, riteAt[i]) == 1) {
            orders.rttyrites[i] = riteAt[i];
        }
    }
    if (receiversMatch) orders.receivers = receivers;
    if (keyboardsMatch) {
        std::array<int, 4> order = {0, 1, 2, 3};
        for (int i = 0; i < count; ++i) {
            order[static_cast<std::size_t>(i)] =
                keyboards[static_cast<std::size_t>(rites[static_cast<std::size_t>(i)])];
        }
        orders.keyboards = order;
    }
    return orders;
}

}  // namespace quillo
