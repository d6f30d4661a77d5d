#include "engine/ActiveRadio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Discovery.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

constexpr char kFrame14025[] = "FE FE 00 56 00 00 50 02 14 00 FD";
constexpr char kFrame7025[] = "FE FE 00 56 00 00 50 02 07 00 FD";

// A panel with ports A, B and A/B open, and a logger to scan.
struct RadioDesk {
    RadioDesk() {
        panel = desk.windows.AddTopLevel("panel", "Quillo", "#32770", {40, 40, 446, 165});
        desk.serial.AddPort("A");
        desk.serial.AddPort("B");
        desk.serial.AddPort("AB");
        ports = {desk.serial.CreateFileA("A"), desk.serial.CreateFileA("B"),
                 desk.serial.CreateFileA("AB"), false};
    }
    void Logger(Dock dock = Dock::Main) {
        scene.Main();
        scene.EntryBar(dock);
    }
    int Update() {
        FindLoggerWindows(platform, logger, 3, {});
        desk.journal.Clear();
        return UpdateActiveRadio(platform, logger, ports, {panel, &mode});
    }
    std::string Title() { return desk.windows.Find(panel)->text; }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerScene scene{desk};
    LoggerWindows logger;
    RadioPorts ports;
    WindowHandle panel = 0;
    int mode = 1;
};

class ActiveRadioTest : public ::testing::Test, public RadioDesk {};

TEST_F(ActiveRadioTest, FramesGoOutForRadiosZeroAndOneWhicheverIsActive) {
    Logger();
    scene.Radio(0, "14025 CW", false);
    scene.Radio(1, "7025 FSK", true);
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(desk.journal.Texts(), (std::vector<std::string>{
        "foreground main", "sleep 50", "serial write A " + std::string(kFrame14025),
        "serial write B " + std::string(kFrame7025), "title panel 7025 FSK",
        "serial dtr AB clear"}));
    EXPECT_EQ(mode, kModeRtty);
}

TEST_F(ActiveRadioTest, NoLoggerMeansNoEntryWindowAndNothingOnThePorts) {
    mode = kModeCw;
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Title(), "No Entry Window");
    EXPECT_TRUE(desk.journal.Texts({"serial"}).empty());
    // Nothing came forward: no pause for a focus to show.
    EXPECT_TRUE(desk.journal.Texts({"sleep"}).empty());
    EXPECT_EQ(mode, kModeCw);
}

TEST_F(ActiveRadioTest, StatusTextsDecideWhoTakesPart) {
    Logger();
    scene.Radio(0, "0 CW", true);          // no frequency: invisible
    scene.Radio(1, "USB 14200", true);     // begins with letters: invisible
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Title(), "No Entry Window");
    EXPECT_TRUE(desk.journal.Texts({"serial"}).empty());
}

TEST_F(ActiveRadioTest, TheLastWhiteEntryWindowWinsAndOnlyExistingRadiosAreRead) {
    Logger();
    scene.Radio(0, "14025 CW", true);
    scene.Radio(1, "21025 CW FSK", true);
    // No entry window 1102: radio 3 is never looked at even though it is white.
    scene.Radio(3, "28025 USB", true);
    EXPECT_EQ(Update(), 1);
    EXPECT_EQ(Title(), "21025 CW FSK");
    EXPECT_EQ(mode, kModeCw);
    EXPECT_EQ(desk.journal.Texts({"title"}),
              (std::vector<std::string>{"title panel 14025 CW", "title panel 21025 CW FSK"}));
}

TEST_F(ActiveRadioTest, TheModeComesFromTheStatusText) {
    const std::pair<const char*, int> cases[] = {
        {"14025 CW", kModeCw}, {"7025 FSK", kModeRtty}, {"14200 USB", kModePhone},
        {"3750 LSB", kModePhone}, {"7025 FSK CW", kModeCw}, {"7025 cw", kModePhone},
    };
    for (const auto& [status, expected] : cases) EXPECT_EQ(OperatingModeOf(status), expected) << status;
}

TEST_F(ActiveRadioTest, DtrFollowsTheActiveRadioAndReverseAB) {
    struct Case {
        int active;
        bool reverse;
        bool asserted;
    };
    const Case cases[] = {{0, false, true}, {1, false, false}, {3, false, false},
                          {0, true, false}, {1, true, true}, {2, true, true}};
    for (const Case& c : cases) {
        RadioDesk d;
        d.Logger();
        for (int r = 0; r < 4; ++r) d.scene.Radio(r, "14025 CW", r == c.active);
        d.ports.reverseAB = c.reverse;
        EXPECT_EQ(d.Update(), c.active);
        EXPECT_EQ(d.desk.serial.Port("AB")->dtr, std::vector<bool>{c.asserted})
            << c.active << " " << c.reverse;
    }
}

TEST_F(ActiveRadioTest, NoActiveRadioKeepsTheDtrLine) {
    Logger();
    const WindowHandle entry = scene.Radio(0, "14025 CW", true);
    Update();
    scene.SetFocused(entry, false);
    Update();
    EXPECT_EQ(desk.serial.Port("AB")->dtr, std::vector<bool>{true});
}

// On a scaled display a logger that is not DPI aware sees its windows smaller than they
// are on the screen, where the focus shows, and Windows shows them stretched and blended:
// the screen pixel at an entry window's corner mixes it with the bar around it, which at
// some scales depends on where the corner lies. Wine 10 stretches without blending.
TEST(ActiveRadioAtScale, TheFocusedRadioIsFoundAtEveryScaleWhateverStretchesTheLogger) {
    using sim::StretchFilter;
    for (const unsigned dpi : {96u, 120u, 144u, 168u, 192u}) {
        // The main window placed so that radio 0's entry window has its corner at (12, 512)
        // or (11, 511) of the logger's coordinates.
        for (const Point corner : {Point{2, 2}, Point{1, 1}}) {
            for (const StretchFilter filter : {StretchFilter::Blended, StretchFilter::Unblended}) {
                for (const DpiAwarenessContext logger :
                     {kDpiContextUnaware, kDpiContextPerMonitorAwareV2}) {
                    for (const DpiAwarenessContext panel :
                         {kDpiContextUnaware, kDpiContextSystemAware, kDpiContextPerMonitorAwareV2}) {
                        RadioDesk d;
                        d.desk.windows.dpi = dpi;
                        d.desk.windows.processAwareness = panel;
                        d.desk.graphics.compositor.filter = filter;
                        d.scene.awareness = logger;
                        d.scene.mainAt = corner;
                        d.Logger();
                        d.scene.Radio(0, "14025 CW", false);
                        d.scene.Radio(1, "7025 FSK", true);
                        d.scene.Radio(2, "3525 CW", false);
                        const std::string row =
                            std::to_string(dpi) + " dpi, corner " + (corner.x == 1 ? "odd" : "even") +
                            (filter == StretchFilter::Blended ? ", blended" : ", unblended") +
                            ", logger " + std::to_string(logger) + ", panel " + std::to_string(panel);
                        EXPECT_EQ(d.Update(), 1) << row;
                        EXPECT_EQ(d.Title(), "7025 FSK") << row;
                        EXPECT_EQ(d.desk.windows.ThreadAwareness(), panel) << "the thread keeps its own";
                    }
                }
            }
        }
    }
}

// The logger closes radio 1's entry window while its status text is read, on Windows with
// and without DPI contexts; the screen's top-left pixel, where an unread corner used to be
// looked for, is white.
TEST(ActiveRadioCorner, AnEntryWindowThatCannotBeReadShowsNoFocus) {
    for (const bool dpiContexts : {true, false}) {
        RadioDesk d;
        d.desk.windows.dpiContextFunctions = dpiContexts;
        d.Logger();
        d.scene.Radio(0, "14025 CW", true);
        const WindowHandle closing = d.scene.Radio(1, "7025 FSK", false);
        d.desk.graphics.SetScreenPixel(0, 0, 0xFFFFFF);
        d.desk.windows.whileTextIsRead = [&](WindowHandle control) {
            if (d.desk.windows.Find(control)->controlId == kFirstStatusTextId + 1) {
                d.desk.windows.DestroyWindow(closing);
            }
        };
        EXPECT_EQ(d.Update(), 0) << dpiContexts;
        EXPECT_EQ(d.Title(), "14025 CW") << dpiContexts;
    }
}

TEST_F(ActiveRadioTest, ClosedPortsAreLeftAlone) {
    Logger();
    scene.Radio(0, "14025 CW", true);
    ports = {};
    EXPECT_EQ(Update(), 0);
    EXPECT_EQ(Title(), "14025 CW");
    EXPECT_TRUE(desk.journal.Texts({"serial"}).empty());
}

}  // namespace
}  // namespace quillo
