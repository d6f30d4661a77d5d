#include "tools/quillo-check/ScreenInput.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

// Windows' own way back from an absolute coordinate to a pixel.
int Landing(long absolute, int start, int length) {
    return start + static_cast<int>((static_cast<long long>(absolute) * length) >> 16);
}

TEST(ScreenInput, EveryPixelOfTheVirtualScreenIsReachedExactly) {
    const VirtualScreen screens[] = {
        {0, 0, 1280, 1024},      // the test display
        {0, 0, 3840, 2160},      // a 4K monitor at 150 %, in physical pixels
        {-1920, 0, 4480, 1440},  // a second monitor to the left of the main one
        {0, -1080, 1920, 2160},  // one above it
        {0, 0, 1, 1},
    };
    for (const VirtualScreen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.left << "," << screen.top << " " << screen.width
                                        << "x" << screen.height);
        for (int x = screen.left; x < screen.left + screen.width; ++x) {
            const AbsolutePoint at = ToAbsolute(x, screen.top, screen);
            ASSERT_LE(at.x, 65535);
            ASSERT_EQ(Landing(at.x, screen.left, screen.width), x) << "x " << x;
        }
        for (int y = screen.top; y < screen.top + screen.height; ++y) {
            ASSERT_EQ(Landing(ToAbsolute(screen.left, y, screen).y, screen.top, screen.height), y);
        }
    }
}

TEST(ScreenInput, PointsOffTheScreenGoToItsEdge) {
    const VirtualScreen screen{-1920, 0, 4480, 1440};
    EXPECT_EQ(ToAbsolute(-5000, -3, screen).x, 0);
    EXPECT_EQ(ToAbsolute(-5000, -3, screen).y, 0);
    EXPECT_EQ(Landing(ToAbsolute(9000, 2000, screen).x, screen.left, screen.width), 2559);
    EXPECT_EQ(Landing(ToAbsolute(9000, 2000, screen).y, screen.top, screen.height), 1439);
    EXPECT_EQ(ToAbsolute(10, 10, VirtualScreen{}).x, 0);
}

}  // namespace
}  // namespace quillo::check
