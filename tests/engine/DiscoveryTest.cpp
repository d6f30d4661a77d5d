#include "engine/Discovery.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "engine/ActiveRadio.h"
#include "platform/Dpi.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

constexpr char kContest[] = "C:\\Quillo\\Quillo.ini";
constexpr char kWritelogIni[] = "C:\\Windows\\writelog.ini";

class DiscoveryTest : public ::testing::Test {
protected:
    void Discover(int scanMode = kScanEverything) {
        FindLoggerWindows(platform, logger, scanMode, [this] { ++radioUpdates; });
    }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerScene scene{desk};
    LoggerWindows logger;
    LoggerRecord record;
    int radioUpdates = 0;
};

TEST_F(DiscoveryTest, MainWindowIsTheTopmostTitleWithWriteLogAndTheTitleIsReadThrough128) {
    scene.TopLevel("other", "Notepad", {});
    const WindowHandle lower = scene.Main("old.wl - WriteLog");
    scene.TopLevel("more", "Calculator", {});
    const WindowHandle higher = scene.Main("new.wl - WriteLog [2 radios]");
    Discover();
    EXPECT_EQ(logger.mainWindow, higher);
    EXPECT_NE(logger.mainWindow, lower);
    EXPECT_EQ(radioUpdates, 1);

    sim::SimDesktop far;
    LoggerScene farScene{far};
    farScene.Main(std::string(117, 'x') + " - WriteLog");   // ends at character 128
    Platform farPlatform = far.platform();
    LoggerWindows farLogger;
    FindLoggerWindows(farPlatform, farLogger, kScanEverything, [] {});
    EXPECT_EQ(farLogger.mainWindow, 0u);
    farScene.Main(std::string(116, 'x') + " - WriteLog");   // ends at character 127
    FindLoggerWindows(farPlatform, farLogger, kScanEverything, [] {});
    EXPECT_NE(farLogger.mainWindow, 0u);
}

TEST(Discovery, FindsTheEntryBarInEachOfItsPlaces) {
    for (Dock dock : {Dock::Main, Dock::Bottom, Dock::Top, Dock::Right, Dock::Left,
                      Dock::Floating, Dock::FloatingDockBar}) {
        sim::SimDesktop desk;
        LoggerScene scene{desk};
        scene.Main();
        const WindowHandle bar = scene.EntryBar(dock);
        LoggerWindows logger;
        FindLoggerWindows(desk.platform(), logger, kScanEverything, [] {});
        EXPECT_EQ(logger.entryBar, bar) << static_cast<int>(dock);
        const bool floating = dock == Dock::Floating || dock == Dock::FloatingDockBar;
        EXPECT_EQ(logger.floatingEntryFrame != 0, floating) << static_cast<int>(dock);
    }
}

TEST(Discovery, TakesTheEntryBarFromTheFirstPlaceThatHoldsItAndTheFrameByItsExactTitle) {
    // In the order discovery tries them.
    const Dock places[] = {Dock::Main, Dock::Bottom, Dock::Top, Dock::Right, Dock::Left,
                           Dock::Floating, Dock::FloatingDockBar};
    struct Case {
        std::size_t first;       // the places from this one on hold a bar
        const char* frameTitle;  // of the floating frame
        bool found;
    };
    const Case cases[] = {
        {0, "QSO Entry", true},  {1, "QSO Entry", true},  {2, "QSO Entry", true},
        {3, "QSO Entry", true},  {4, "QSO Entry", true},  {5, "QSO Entry", true},
        {6, "QSO Entry", true},  {5, "Qso Entry", true},  {6, "Qso Entry", true},
        {5, "QSO ENTRY", false}, {5, "qso entry", false}, {5, "QSO Entry ", false},
        {5, "QSO Entry Window", false},
    };
    for (const Case& c : cases) {
        sim::SimDesktop desk;
        LoggerScene scene{desk};
        scene.frameTitle = c.frameTitle;
        scene.Main();
        WindowHandle first = 0;
        for (std::size_t i = std::size(places); i-- > c.first;) first = scene.EntryBar(places[i]);
        LoggerWindows logger;
        FindLoggerWindows(desk.platform(), logger, kScanEverything, [] {});
        EXPECT_EQ(logger.entryBar, c.found ? first : 0u) << c.first << " " << c.frameTitle;
    }
}

TEST_F(DiscoveryTest, LoggerClosedLeavesEverythingButTheMainWindow) {
    const WindowHandle main = scene.Main();
    const WindowHandle bar = scene.EntryBar(Dock::Main);
    const WindowHandle cw = scene.TopLevel("cw", "CW", {}, kCwKeyboardClass);
    Discover();
    desk.windows.DestroyWindow(main);
    desk.windows.DestroyWindow(cw);
    Discover();
    EXPECT_EQ(logger.mainWindow, 0u);
    EXPECT_EQ(logger.entryBar, bar);
    EXPECT_EQ(logger.cwKeyboardWindow, cw);
    EXPECT_EQ(radioUpdates, 1);
}

TEST_F(DiscoveryTest, RttyTitlesMustMatchExactlyAndAFifthWindowEndsTheSearch) {
    scene.Main();
    scene.TopLevel("bare", " - Rttyrite", {});           // 11 characters: not a window
    const WindowHandle rite = scene.TopLevel("rite", "A - Rttyrite", {});
    scene.TopLevel("case", "Writelog RTTY Receiver", {});
    const WindowHandle rx = scene.TopLevel("rx", kRttyReceiverTitle, {});
    Discover();
    EXPECT_EQ(logger.rttyriteWindows, (std::array<WindowHandle, 4>{rite, 0, 0, 0}));
    EXPECT_EQ(logger.rttyReceiverWindows, (std::array<WindowHandle, 4>{rx, 0, 0, 0}));

    // Enumerated from the top: four receivers, a fifth that stops the search, a keyboard
    // window below it that is then never seen.
    scene.TopLevel("kbd", kRttyKeyboardTitle, {});
    for (int i = 0; i < 5; ++i) scene.TopLevel("rx" + std::to_string(i), kRttyReceiverTitle, {});
    Discover();
    EXPECT_EQ(logger.rttyKeyboardWindows[0], 0u);
    for (WindowHandle slot : logger.rttyReceiverWindows) EXPECT_NE(slot, 0u);
}

TEST_F(DiscoveryTest, ScanModesChooseWhatIsSearchedAgain) {
    scene.Main();
    const WindowHandle kbd = scene.TopLevel("kbd", kRttyKeyboardTitle, {});
    const WindowHandle cw = scene.TopLevel("cw", "", {}, kCwKeyboardClass);
    Discover();
    ASSERT_EQ(logger.rttyKeyboardWindows[0], kbd);
    ASSERT_EQ(logger.cwKeyboardWindow, cw);

    desk.windows.DestroyWindow(kbd);
    desk.windows.DestroyWindow(cw);
    Discover(3);  // phone: neither
    EXPECT_EQ(logger.rttyKeyboardWindows[0], kbd);
    EXPECT_EQ(logger.cwKeyboardWindow, cw);
    Discover(2);  // CW: a search that misses keeps the last window found
    EXPECT_EQ(logger.cwKeyboardWindow, cw);
    Discover(1);  // RTTY: the slots are cleared first
    EXPECT_EQ(logger.rttyKeyboardWindows[0], 0u);
}

TEST_F(DiscoveryTest, TitlePrefixFindsTheTopmostMatch) {
    scene.Main();
    const WindowHandle box = scene.TopLevel("box", "WriteLog", {});
    const WindowHandle spot = scene.TopLevel("spot", "Edit Packet Spot", {});
    EXPECT_EQ(FindWindowByTitlePrefix(platform, record.titleSearch, "WriteLog"), box);
    EXPECT_EQ(FindWindowByTitlePrefix(platform, record.titleSearch, "Edit Packet"), spot);
    EXPECT_EQ(FindWindowByTitlePrefix(platform, record.titleSearch, "WAE"), 0u);
    EXPECT_EQ(record.titleSearch.found, 0u);
    const std::string longPrefix = "Edit Packet Spot" + std::string(100, 'z');
    EXPECT_EQ(FindWindowByTitlePrefix(platform, record.titleSearch, longPrefix), 0u);
    EXPECT_EQ(std::string(record.titleSearch.prefix.data()).size(), 63u);
}

TEST_F(DiscoveryTest, TuningWindowsAreRaisedOrLoweredInZOrder) {
    scene.TopLevel("cwrx", "WriteLog CW Receiver", {});
    scene.TopLevel("other", "WriteLog RTTY Receiver 2", {});
    scene.TopLevel("ctrl", "RTTY Control panel", {});
    SetTuningWindowsOnTop(platform, true);
    EXPECT_EQ(desk.journal.Texts({"zorder", "foreground"}),
              (std::vector<std::string>{"zorder ctrl topmost", "zorder ctrl top",
                                        "foreground ctrl", "zorder cwrx topmost",
                                        "zorder cwrx top", "foreground cwrx"}));
    desk.journal.Clear();
    SetTuningWindowsOnTop(platform, false);
    EXPECT_EQ(desk.journal.Texts({"zorder", "foreground"}).size(), 4u);
    EXPECT_TRUE(desk.journal.Texts({"foreground"}).empty());
}

TEST_F(DiscoveryTest, RadioMapsChooseTheSlotAndAValueOutsideTheFourChoosesNone) {
    logger.rttyKeyboardWindows = {11, 12, 13, 14};
    logger.rttyReceiverWindows = {21, 22, 23, 24};
    desk.files.PutFile(kContest, "[Locations]\nRttyTxMap0=2\nRttyRxMap1=4\nRttyTxMap2=-1\n");
    const ProfileFile contest{desk.profiles, kContest};
    EXPECT_EQ(RttyKeyboardWindowFor(logger, contest, 0), 13u);
    EXPECT_EQ(RttyKeyboardWindowFor(logger, contest, 1), 12u);
    EXPECT_EQ(RttyKeyboardWindowFor(logger, contest, 2), 0u);
    EXPECT_EQ(RttyReceiverWindowFor(logger, contest, 1), 0u);
    EXPECT_EQ(RttyReceiverWindowFor(logger, contest, 3), 24u);
}

// Two RTTY sets, radio 1's windows above radio 0's so they are enumerated first.
class RttyOrderingTest : public DiscoveryTest {
protected:
    struct Set {
        WindowHandle rite, kbd, rx;
    };
    Set AddSet(int radio, int x) {
        const std::string n = std::to_string(radio);
        Set set;
        set.rite = scene.TopLevel("rite" + n, "Radio " + n + " - Rttyrite", {x, 100, x + 400, 400});
        set.kbd = scene.TopLevel("kbd" + n, kRttyKeyboardTitle, {x + 4, 142, x + 300, 300});
        set.rx = scene.TopLevel("rx" + n, kRttyReceiverTitle, {x, 500, x + 300, 600});
        return set;
    }
    void SetUp() override {
        scene.Main();
        radio0 = AddSet(0, 100);
        radio1 = AddSet(1, 600);
    }
    Set radio0, radio1;
};

TEST_F(RttyOrderingTest, SavedPositionsPutEachWindowInItsRadiosSlot) {
    struct Case {
        const char* name;
        const char* ini;
        bool receiversOrdered;
        bool keyboardsOrdered;
    };
    const Case cases[] = {
        {"all saved", "[Rttyrite]\nX=100\nY=100\n[Rttyrite2]\nX=600\nY=100\n"
                      "[Scope]\nX=100\nY=500\n[Scope2]\nX=600\nY=500\n", true, true},
        {"only receivers", "[Scope]\nX=100\nY=500\n[Scope2]\nX=600\nY=500\n", true, false},
        {"only Rttyrite", "[Rttyrite]\nX=100\nY=100\n[Rttyrite2]\nX=600\nY=100\n", false, true},
        {"nothing saved", "", false, false},
    };
    for (const Case& c : cases) {
        desk.files.PutFile(kWritelogIni, c.ini);
        Discover();
        const std::array<WindowHandle, 4> enumerated = {radio1.rx, radio0.rx, 0, 0};
        const std::array<WindowHandle, 4> byRadio = {radio0.rx, radio1.rx, 0, 0};
        EXPECT_EQ(logger.rttyReceiverWindows, c.receiversOrdered ? byRadio : enumerated) << c.name;
        const std::array<WindowHandle, 4> kbdEnumerated = {radio1.kbd, radio0.kbd, 0, 0};
        const std::array<WindowHandle, 4> kbdByRadio = {radio0.kbd, radio1.kbd, 0, 0};
        EXPECT_EQ(logger.rttyKeyboardWindows, c.keyboardsOrdered ? kbdByRadio : kbdEnumerated)
            << c.name;
        // Rttyrite windows always keep the order in which they were found.
        EXPECT_EQ(logger.rttyriteWindows,
                  (std::array<WindowHandle, 4>{radio1.rite, radio0.rite, 0, 0}))
            << c.name;
    }
}

// The logger saves its positions and places its keyboard windows in its own coordinates;
// on a scaled display those are the screen's pixels only for a logger that is DPI aware.
// Windows before 10 version 1607 cannot read in another program's coordinates, and
// Windows 7 has only Vista's point conversions: the same radio and the same order there.
TEST(LoggerAtScale, SameRadioAndRttyOrderOnEveryWindowsAtEveryScale) {
    struct System {
        const char* name;
        bool dpiContexts;
        bool perMonitorConversions;
        DpiAwarenessContext panel;  // what its manifest gives the panel there
    };
    const System systems[] = {
        {"Windows 10 1607 on", true, true, kDpiContextPerMonitorAwareV2},
        {"Windows 10 1607 on, panel not aware", true, true, kDpiContextUnaware},
        {"Windows 8.1 or 10 before 1607", false, true, kDpiContextPerMonitorAware},
        {"Windows 7", false, false, kDpiContextSystemAware},
    };
    for (const System& system : systems) {
        for (const unsigned dpi : {96u, 120u, 144u, 168u, 192u}) {
            for (const DpiAwarenessContext loggerAwareness :
                 {kDpiContextUnaware, kDpiContextPerMonitorAwareV2}) {
                sim::SimDesktop desk;
                desk.windows.dpi = dpi;
                desk.windows.processAwareness = system.panel;
                desk.windows.dpiContextFunctions = system.dpiContexts;
                desk.windows.perMonitorPointConversions = system.perMonitorConversions;
                LoggerScene scene{desk};
                scene.awareness = loggerAwareness;
                // The frame and caption the logger sees, in its own scale.
                const unsigned own = scene.OwnDpi();
                const int frame = ScaleToDpi(4, own);
                const int offset = 2 * ScaleToDpi(19, own) + frame;
                scene.Main();
                scene.EntryBar(Dock::Main);
                scene.Radio(0, "14025 CW", false);
                scene.Radio(1, "7025 FSK", true);
                std::array<WindowHandle, 2> rite{}, kbd{}, rx{};
                for (const int radio : {0, 1}) {  // radio 1 on top: found first
                    const int x = 100 + 500 * radio;
                    const std::string n = std::to_string(radio);
                    rite[radio] = scene.TopLevel("rite" + n, "Radio " + n + " - Rttyrite",
                                                 {x, 100, x + 400, 400});
                    kbd[radio] = scene.TopLevel("kbd" + n, kRttyKeyboardTitle,
                                                {x + frame, 100 + offset, x + frame + 296, 258 + offset});
                    rx[radio] = scene.TopLevel("rx" + n, kRttyReceiverTitle, {x, 500, x + 300, 600});
                }
                desk.files.PutFile(kWritelogIni, "[Rttyrite]\nX=100\nY=100\n[Rttyrite2]\nX=600\nY=100\n"
                                                 "[Scope]\nX=100\nY=500\n[Scope2]\nX=600\nY=500\n");
                const Platform platform = desk.platform();
                LoggerWindows logger;
                int mode = 0;
                int active = -1;
                const WindowHandle panel = desk.windows.AddTopLevel("panel", "Quillo", "#32770", {});
                FindLoggerWindows(platform, logger, kScanEverything, [&] {
                    active = UpdateActiveRadio(platform, logger, {}, {panel, &mode});
                });
                const std::string row = std::string(system.name) + ", " + std::to_string(dpi) +
                                        " dpi, logger " + std::to_string(loggerAwareness);
                EXPECT_EQ(active, 1) << row;
                EXPECT_EQ(logger.rttyKeyboardWindows,
                          (std::array<WindowHandle, 4>{kbd[0], kbd[1], 0, 0})) << row;
                EXPECT_EQ(logger.rttyReceiverWindows,
                          (std::array<WindowHandle, 4>{rx[0], rx[1], 0, 0})) << row;
                EXPECT_EQ(logger.rttyriteWindowsByRadio,
                          (std::array<WindowHandle, 4>{rite[0], rite[1], 0, 0})) << row;
                EXPECT_EQ(desk.windows.ThreadAwareness(), system.panel) << row;
            }
        }
    }
}

TEST_F(DiscoveryTest, OneKeyboardWindowNeedsNoOrderingAndNoWritelogIni) {
    scene.Main();
    scene.TopLevel("kbd", kRttyKeyboardTitle, {});
    desk.files.PutFile(kWritelogIni, "[Scope]\nX=1\n");
    Discover();
    EXPECT_EQ(desk.files.ReadCount(kWritelogIni), 0);
}

}  // namespace
}  // namespace quillo
