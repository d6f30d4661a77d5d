#include "engine/RttyOrder.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

constexpr RttyScreenMetrics kMetrics{4, 42, 1280, 1000};

// Radio 0's Rttyrite window at (100, 100); radio 1's at (600, 100) with its keyboard
// window at the inner corner. The case places radio 0's keyboard window.
RttySlotOrders PlaceKeyboard(const Rect& rite0, const Rect& keyboard0) {
    RttyWindowRects rects;
    rects.rttyrites = {Rect{600, 100, 1000, 400}, rite0, {}, {}};
    rects.keyboards = {Rect{604, 142, 900, 300}, keyboard0, {}, {}};
    RttySavedPositions saved;
    saved.rttyrites = {Point{rite0.left, rite0.top}, Point{600, 100}, {}, {}};
    return MatchRttyWindows(2, rects, saved, kMetrics);
}

TEST(MatchRttyWindows, KeyboardWindowsAreFoundWhereTheLoggerOpensThem) {
    struct Case {
        const char* name;
        Rect rite;
        Rect keyboard;
        bool matches;
    };
    const Case cases[] = {
        {"inner corner", {100, 100, 500, 400}, {104, 142, 400, 300}, true},
        {"one pixel off", {100, 100, 500, 400}, {105, 142, 401, 300}, false},
        {"pushed back from the right edge", {1100, 100, 1500, 400}, {980, 142, 1280, 300}, true},
        {"past the right edge but not at it", {1100, 100, 1500, 400}, {970, 142, 1270, 300}, false},
        {"Rttyrite above the screen", {100, -50, 500, 250}, {104, 10, 400, 160}, true},
        {"pushed up from the bottom", {100, 900, 500, 1200}, {104, 850, 400, 1000}, true},
        {"bottom not at the edge", {100, 900, 500, 1200}, {104, 840, 400, 990}, false},
    };
    for (const Case& c : cases) {
        const RttySlotOrders orders = PlaceKeyboard(c.rite, c.keyboard);
        EXPECT_EQ(orders.keyboards.has_value(), c.matches) << c.name;
        if (orders.keyboards) {
            // Slot 0 (radio 0) gets the keyboard window found at slot 1.
            EXPECT_EQ((*orders.keyboards)[0], 1) << c.name;
            EXPECT_EQ((*orders.keyboards)[1], 0) << c.name;
        }
    }
}

TEST(MatchRttyWindows, EveryRadioMustMatchOrNothingMoves) {
    RttyWindowRects rects;
    rects.receivers = {Rect{600, 500, 900, 600}, Rect{100, 500, 400, 600}, {}, {}};
    RttySavedPositions saved;
    saved.receivers = {Point{100, 500}, Point{600, 500}, {}, {}};
    const RttySlotOrders orders = MatchRttyWindows(2, rects, saved, kMetrics);
    ASSERT_TRUE(orders.receivers.has_value());
    EXPECT_EQ((*orders.receivers)[0], 1);
    EXPECT_EQ((*orders.receivers)[1], 0);

    saved.receivers[1] = {601, 500};
    EXPECT_FALSE(MatchRttyWindows(2, rects, saved, kMetrics).receivers.has_value());
}

TEST(MatchRttyWindows, EachRadioHasTheRttyriteWindowAtItsPositionWhenNoOtherNamesIt) {
    using Slots = std::array<std::optional<int>, 4>;
    constexpr std::nullopt_t none = std::nullopt;
    RttyWindowRects rects;
    rects.rttyrites = {Rect{600, 100, 900, 400}, Rect{100, 100, 400, 400},
                       Rect{1100, 100, 1400, 400}, {}};
    struct Case {
        const char* name;
        std::array<Point, 4> saved;
        Slots rttyrites;
    };
    const Case cases[] = {
        {"all three", {Point{100, 100}, {600, 100}, {1100, 100}, {}}, Slots{1, 0, 2, none}},
        {"radio 1 moved", {Point{100, 100}, {650, 100}, {1100, 100}, {}}, Slots{1, none, 2, none}},
        {"radios 0 and 2 saved at one window", {Point{100, 100}, {600, 100}, {100, 100}, {}},
         Slots{none, 0, none, none}},
        {"nothing saved", {}, Slots{}},
    };
    for (const Case& c : cases) {
        RttySavedPositions saved;
        saved.rttyrites = c.saved;
        EXPECT_EQ(MatchRttyWindows(3, rects, saved, kMetrics).rttyrites, c.rttyrites) << c.name;
    }
}

}  // namespace
}  // namespace quillo
