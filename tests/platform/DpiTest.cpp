// Scaling between the contest file's 96-dpi pixels and the monitor's.
#include "platform/Dpi.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Win32Constants.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {
namespace {

TEST(Dpi, ScalesRoundHalfAwayFromZeroAsWindowsDoes) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {13, 144, 96, 20},    {-13, 144, 96, -20}, {100, 144, 96, 150}, {61, 144, 96, 92},
        {1, 120, 96, 1},      {2, 120, 96, 3},     {3, 96, 144, 2},     {-3, 96, 144, -2},
        {100, 192, 96, 200},  {7, 0, 96, 0},       {7, 96, 0, 0},       {5, -96, 96, -5},
        {2000000000, 192, 96, -1},  // does not fit: Windows' -1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDivRounded(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
    }
}

// A value the contest file holds comes back whole from the monitor's pixels, so opening
// and OK at any scale write what the file had.
TEST(Dpi, EveryStoredSizeSurvivesTheWayToTheMonitorAndBack) {
    for (const unsigned dpi : {96u, 120u, 144u, 168u, 192u, 240u}) {
        for (int value = -2000; value <= 2000; ++value) {
            ASSERT_EQ(ScaleFromDpi(ScaleToDpi(value, dpi), dpi), value) << value << " at " << dpi;
        }
    }
    LogFont font;
    font.height = -13;
    font.width = 7;
    font.weight = 700;
    const LogFont scaled = ScaleToDpi(font, 144);
    EXPECT_EQ(scaled.height, -20);
    EXPECT_EQ(scaled.width, 11);
    EXPECT_EQ(scaled.weight, 700);
    EXPECT_EQ(ScaleFromDpi(scaled, 144), font);
}

// The logger's windows read as the logger sees them at 150 %, with DPI contexts or from
// its pixels converted, wherever the window is: at the screen's corner too, where a
// stretched window's first pixel converts to itself.
TEST(Dpi, AnotherProgramsWindowReadsInItsOwnCoordinates) {
    for (const bool contexts : {true, false}) {
        for (const DpiAwarenessContext awareness : {kDpiContextUnaware, kDpiContextPerMonitorAwareV2}) {
            for (const Rect own : {Rect{100, 60, 500, 360}, Rect{0, 0, 400, 300}}) {
                sim::SimDesktop desk;
                desk.windows.dpi = 144;
                desk.windows.dpiContextFunctions = contexts;
                const unsigned ownDpi = awareness == kDpiContextUnaware ? kBaseDpi : 144;
                const auto screen = [&](int v) { return MulDivRounded(v, 144, static_cast<int>(ownDpi)); };
                const WindowHandle window = desk.windows.AddTopLevel(
                    "rite", "Radio 0 - Rttyrite", "Afx",
                    {screen(own.left), screen(own.top), screen(own.right), screen(own.bottom)});
                desk.windows.Find(window)->awareness = awareness;
                desk.windows.Find(window)->process = 2;
                const std::string row = std::string(contexts ? "contexts" : "no contexts") +
                                        ", awareness " + std::to_string(awareness) + ", at " +
                                        std::to_string(own.left);
                Rect read;
                ASSERT_TRUE(GetOwnWindowRect(desk.windows, window, &read)) << row;
                EXPECT_EQ(read, own) << row;
                EXPECT_EQ(GetOwnSystemMetrics(desk.windows, window, kSmCxScreen),
                          MulDivRounded(desk.windows.GetSystemMetrics(kSmCxScreen),
                                        static_cast<int>(ownDpi), 144))
                    << row;
            }
        }
    }
}

}  // namespace
}  // namespace quillo
