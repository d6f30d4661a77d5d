// The compositor's picture of a stretched program: where a white window meets the grey
// around it, and where only the white shows.
#include "platform/sim/SimCompositor.h"

#include <gtest/gtest.h>

namespace quillo::sim {
namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0xF0F0F0;

TEST(SimCompositor, StretchingBlendsTheCornerOfAWhiteWindowOnlyOnWindows) {
    struct Case {
        unsigned dpi;
        StretchFilter filter;
        Point screen;
        Colour expected;
    };
    // A 100-pixel window of a program drawn at 96 dpi, white from (10, 10) on.
    const Case cases[] = {
        {96, StretchFilter::Blended, {10, 10}, kWhite},     // not stretched
        {96, StretchFilter::Blended, {9, 9}, kGrey},
        {192, StretchFilter::Blended, {20, 20}, 0xF8F8F8},  // its corner: 9/16 white
        {192, StretchFilter::Unblended, {20, 20}, kWhite},
        {192, StretchFilter::Blended, {25, 25}, kWhite},    // in its pixel two in
        {144, StretchFilter::Blended, {15, 15}, 0xFAFAFA},  // its corner: 25/36 white
        {144, StretchFilter::Blended, {18, 18}, kWhite},    // in its pixel two in
        {144, StretchFilter::Unblended, {15, 15}, kWhite},
    };
    for (const Case& c : cases) {
        SimCompositor compositor;
        compositor.filter = c.filter;
        compositor.Add({{0, 0, 100, 100}, 96, c.dpi, [](int x, int y) {
                            return x >= 10 && y >= 10 ? kWhite : kGrey;
                        }});
        EXPECT_EQ(compositor.PixelAt(c.screen.x, c.screen.y), c.expected)
            << c.dpi << " dpi at " << c.screen.x << ", " << c.screen.y;
    }
}

TEST(SimCompositor, OnlyTheWindowsAreComposedAndTheLastAddedIsInFront) {
    SimCompositor compositor;
    compositor.Add({{0, 0, 50, 50}, 96, 144, [](int, int) { return kGrey; }});
    compositor.Add({{20, 20, 40, 40}, 144, 144, [](int, int) { return kWhite; }});
    EXPECT_EQ(compositor.PixelAt(10, 10), kGrey);
    EXPECT_EQ(compositor.PixelAt(30, 30), kWhite);
    EXPECT_EQ(compositor.PixelAt(74, 74), kGrey);
    EXPECT_EQ(compositor.PixelAt(75, 75), std::nullopt);
}

}  // namespace
}  // namespace quillo::sim
