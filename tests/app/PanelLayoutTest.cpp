#include "app/PanelLayout.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

struct LayoutCase {
    const char* name;
    PanelLayoutInput input;
    unsigned columns;
    int contentWidth;
    int contentHeight;
};

TEST(ComputePanelLayout, GridAndPadsGiveTheClientArea) {
    const LayoutCase cases[] = {
        {"8 in 2 rows", {8, 2, 100, 50, {}, 2}, 4, 400, 100},
        {"7 in 2 rows", {7, 2, 100, 50, {}, 2}, 4, 400, 100},
        {"8 in 10 rows", {8, 10, 100, 50, {}, 2}, 1, 100, 500},
        {"pads A and B in CW", {8, 2, 100, 50, {true, true, false}, 2}, 4, 400, 200},
        {"pads A and B in phone", {8, 2, 100, 50, {true, true, false}, 3}, 4, 400, 100},
        {"only pad B", {8, 2, 100, 50, {false, true, false}, 1}, 4, 400, 150},
        {"one column", {2, 2, 100, 50, {true, false, false}, 1}, 1, 100, 150},
        {"no buttons", {0, 2, 100, 50, {}, 1}, 0, 0, 100},
        {"rows 0 taken as 1", {8, 0, 100, 50, {}, 1}, 8, 800, 50},
        {"rows past 100", {8, 4000000000u, 100, 50, {}, 1}, 1, 100, 5000},
        {"negative sizes", {8, 2, -100, -50, {true, true, true}, 1}, 4, 0, 0},
        {"huge sizes", {100, 1, 2000000000, 2000000000, {}, 1}, 100, 409600, 4096},
    };
    for (const LayoutCase& c : cases) {
        const PanelLayoutResult r = ComputePanelLayout(c.input);
        EXPECT_EQ(r.columns, c.columns) << c.name;
        EXPECT_EQ(r.contentWidth, c.contentWidth) << c.name;
        EXPECT_EQ(r.contentHeight, c.contentHeight) << c.name;
        EXPECT_EQ(r.buttons.size(), c.input.buttonCount) << c.name;
    }
}

// At the monitor's scale every cell is scaled alike: the grid stays even and the panel
// keeps on the screen the size it has at 100 %.
TEST(ComputePanelLayout, EveryCellIsScaledAlike) {
    struct Case {
        unsigned dpi;
        int width, height;   // stored
        int cellWidth, cellHeight;
    };
    const Case cases[] = {{96, 100, 50, 100, 50},  {120, 100, 50, 125, 63}, {144, 100, 50, 150, 75},
                          {192, 100, 50, 200, 100}, {144, 61, 31, 92, 47}};
    for (const Case& c : cases) {
        const PanelLayoutResult r =
            ComputePanelLayout({7, 2, c.width, c.height, {true, false, false}, 2, c.dpi});
        const int w = c.cellWidth;
        const int h = c.cellHeight;
        EXPECT_EQ(r.buttons[5], (Rect{w, h, 2 * w, 2 * h})) << c.dpi << " " << c.width;
        EXPECT_EQ(r.pads[0].send, (Rect{3 * w, 2 * h, 4 * w, 3 * h})) << c.dpi;
        EXPECT_EQ(r.contentWidth, 4 * w) << c.dpi;
        EXPECT_EQ(r.contentHeight, 3 * h) << c.dpi;
    }
}

TEST(ComputePanelLayout, ButtonsFillRowByRowAndPadsKeepTheirRows) {
    const PanelLayoutResult r = ComputePanelLayout({7, 2, 100, 50, {false, true, false}, 2});
    EXPECT_EQ(r.buttons[3], (Rect{300, 0, 400, 50}));
    EXPECT_EQ(r.buttons[4], (Rect{0, 50, 100, 100}));
    EXPECT_EQ(r.buttons[6], (Rect{200, 50, 300, 100}));
    // Pad A sits in the first row under the grid even when only B is on.
    EXPECT_EQ(r.pads[0].edit, (Rect{0, 100, 300, 150}));
    EXPECT_EQ(r.pads[0].send, (Rect{300, 100, 400, 150}));
    EXPECT_EQ(r.pads[1].edit, (Rect{0, 150, 300, 200}));
    EXPECT_EQ(r.pads[2].send, (Rect{300, 200, 400, 250}));

    const PanelLayoutResult phone = ComputePanelLayout({7, 2, 100, 50, {true, true, true}, 3});
    EXPECT_FALSE(phone.padsShown);
    EXPECT_EQ(phone.pads[0].edit, Rect{});

    const PanelLayoutResult single = ComputePanelLayout({1, 1, 100, 50, {true, false, false}, 1});
    EXPECT_EQ(single.pads[0].edit, (Rect{0, 50, 0, 100}));
    EXPECT_EQ(single.pads[0].send, (Rect{0, 50, 100, 100}));
}

}  // namespace
}  // namespace quillo
