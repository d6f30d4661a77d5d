// The panel on a desktop of monitors with scales of their own: a laptop and an external
// monitor, at start, dragged between them, and when a monitor's scale changes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Dpi.h"
#include "tests/app/PanelFixture.h"

namespace quillo {
namespace {

// Eight buttons 100 x 50 in two rows, pad A under them: 4 x 3 cells.
const std::string kLayout = "[Locations]\nwidth=100\nheight=50\nrows=2\nFont Height=-13\nscratchpadA=1\n";

std::string SavedAt(int x, int y) {
    return kLayout + "xstart=" + std::to_string(x) + "\nystart=" + std::to_string(y) + "\n";
}

int Stored(PanelFixture& f, const char* key) {
    return static_cast<int>(
        f.platform.profiles.GetPrivateProfileIntA("Locations", key, -99999, kSettingsFile));
}

// What must hold wherever the panel is: laid out at the scale of the monitor that holds
// most of it, its client area exactly its content at that scale, and on that monitor.
void ExpectAtHome(PanelFixture& f, CQuilloDlg& p, const std::string& what) {
    sim::SimWindowSystem& ws = f.desk.windows;
    const unsigned dpi = ws.Monitors()[ws.MonitorOf(p.Handle())].dpi;
    EXPECT_EQ(ws.GetDpiForWindow(p.Handle()), dpi) << what;
    const int w = ScaleToDpi(100, dpi);
    const int h = ScaleToDpi(50, dpi);
    EXPECT_EQ(f.Client(), (Rect{0, 0, 4 * w, 3 * h})) << what << ", at " << dpi << " dpi";
    EXPECT_EQ(ws.Find(p.buttons[5].Handle())->rect, (Rect{w, h, 2 * w, 2 * h})) << what;
    EXPECT_EQ(f.desk.graphics.Fonts().at(p.panelFont.Handle()).height, ScaleToDpi(-13, dpi)) << what;
    EXPECT_NE(ws.MonitorFromRect(f.Window(), kMonitorDefaultToNull), 0u) << what << ": on no monitor";
    EXPECT_TRUE(f.desk.journal.Texts({"scale change loop"}).empty()) << what;
}

bool InsideWorkArea(PanelFixture& f, const Rect& window) {
    for (const sim::SimMonitor& m : f.desk.windows.Monitors()) {
        const Rect& a = m.workArea;
        if (a.left <= window.left && a.top <= window.top && window.right <= a.right &&
            window.bottom <= a.bottom) {
            return true;
        }
    }
    return false;
}

// The rectangle of the last WM_DPICHANGED Windows sent the panel.
Rect LastSuggestion(PanelFixture& f) {
    const std::string sent = "send panel WM_DPICHANGED";
    const std::vector<std::string> told = f.desk.journal.Texts({sent});
    Rect suggested;
    if (told.empty()) return suggested;
    std::istringstream numbers(told.back().substr(sent.size()));
    WParam dpis = 0;
    numbers >> dpis >> suggested.left >> suggested.top >> suggested.right >> suggested.bottom;
    return suggested;
}

// The primary is 1280 x 1024 at (0, 0); the other monitor, 1920 x 1080, to its right or
// left. Places are physical pixels; the file holds them at the system's scale.
constexpr Rect kRight{1280, 0, 3200, 1080};
constexpr Rect kLeft{-1920, 0, 0, 1080};

struct Start {
    std::string what;
    unsigned primary;
    unsigned other;
    Rect otherRect;
    Point place;
    bool keepsPlace;  // starts at its saved corner; otherwise brought whole into a work area
};

std::vector<Start> StartRows() {
    struct Place {
        const char* what;
        Point corner;
        bool kept;
    };
    const Place places[] = {
        {"on the primary", {200, 150}, true},
        {"on the other", {1800, 300}, true},
        {"across both, most on the other", {1180, 300}, true},
        {"across both, the larger scale's size giving most to the other", {930, 300}, true},
        {"on no monitor (one unplugged since)", {4000, 2000}, false},
    };
    const std::pair<unsigned, unsigned> scales[] = {{96, 144}, {144, 96}, {96, 192}, {192, 144}};
    std::vector<Start> rows;
    for (const auto& [primary, other] : scales) {
        for (const Place& place : places) {
            rows.push_back({std::string(place.what) + ", primary " + std::to_string(primary) +
                                " dpi, other " + std::to_string(other),
                            primary, other, kRight, place.corner, place.kept});
        }
    }
    // Across both with the other on the left, where each scale's size hands most of the
    // panel to the other monitor: whole on the one holding its place.
    rows.push_back({"across, each scale giving most to the other, other on the left", 96, 192,
                    kLeft, {-300, 300}, false});
    rows.push_back({"across, most on the left one", 144, 96, kLeft, {-500, 300}, true});
    // The 192-dpi primary and a 144-dpi other: 350 of 812 pixels on the primary at 192,
    // of 609 at 144, each giving most to the other monitor.
    for (Start& row : rows) {
        if (row.primary == 192 && row.place.x == 930) row.keepsPlace = false;
    }
    return rows;
}

TEST(PanelOnMonitors, StartsLaidOutAtTheScaleOfTheMonitorItEndsOn) {
    for (const Start& row : StartRows()) {
        PanelFixture f;
        f.desk.windows.dpi = row.primary;
        f.desk.windows.AddMonitor(row.otherRect, row.other);
        const int xstart = ScaleFromDpi(row.place.x, row.primary);
        const int ystart = ScaleFromDpi(row.place.y, row.primary);
        f.WriteContest(SavedAt(xstart, ystart));
        f.RunPanel([&](CQuilloDlg& p) {
            ExpectAtHome(f, p, row.what);
            const Rect window = f.Window();
            if (row.keepsPlace) {
                EXPECT_EQ(window.left, ScaleToDpi(xstart, row.primary)) << row.what;
                EXPECT_EQ(window.top, ScaleToDpi(ystart, row.primary)) << row.what;
            } else {
                EXPECT_TRUE(InsideWorkArea(f, window)) << row.what;
            }
        });
        // The file keeps the place it had until the operator moves the panel.
        EXPECT_EQ(Stored(f, "xstart"), xstart) << row.what;
        EXPECT_EQ(Stored(f, "ystart"), ystart) << row.what;
    }
}

// Wine gives every monitor the system's scale, and Windows 8.1 has per-monitor scales but
// frames that keep the scale their window was made at: both start right too.
TEST(PanelOnMonitors, StartsRightWhereMonitorsShareOneScaleOrFramesDoNotScale) {
    struct Row {
        const char* what;
        bool wine;
        DpiAwarenessContext awareness;
    };
    const Row rows[] = {
        {"Wine", true, kDpiContextPerMonitorAwareV2},
        {"Windows 8.1 (per-monitor v1)", false, kDpiContextPerMonitorAware},
    };
    for (const Row& row : rows) {
        for (const Point place : {Point{1800, 300}, Point{1180, 300}}) {
            PanelFixture f;
            f.desk.windows.wineScaling = row.wine;
            f.desk.windows.processAwareness = row.awareness;
            f.desk.windows.AddMonitor(kRight, 144);
            f.WriteContest(SavedAt(place.x, place.y));
            f.RunPanel([&](CQuilloDlg& p) {
                ExpectAtHome(f, p, row.what);
                EXPECT_EQ(f.Window().left, place.x) << row.what;
            });
        }
    }
}

// Dragged onto a monitor of another scale, or its monitor given another scale, the panel
// keeps its content's size at the new scale, where Windows suggests it.
TEST(PanelOnMonitors, AScaleChangeKeepsTheContentSizeInTheRectangleWindowsSuggests) {
    enum class Act { Drag, DragThereAndBack, Rescale };
    struct Row {
        const char* what;
        unsigned primary;
        unsigned other;
        Rect otherRect;
        Act act;
        Point to;          // where the drag puts the panel's corner, or the scale given
        bool keepsCorner;  // ends with its corner where the drag put it
    };
    const Row rows[] = {
        {"dragged from 96 dpi onto 144", 96, 144, kRight, Act::Drag, {1700, 200}, true},
        {"dragged from 144 dpi onto 96", 144, 96, kRight, Act::Drag, {1700, 200}, true},
        {"dragged onto 192 dpi and back", 96, 192, kRight, Act::DragThereAndBack, {300, 200}, true},
        {"dragged across both, most on the other", 96, 144, kRight, Act::Drag, {1130, 200}, true},
        {"dragged across both, each scale giving most to the other", 96, 192, kLeft, Act::Drag,
         {-300, 200}, false},
        {"its monitor given 120 dpi", 96, 144, kRight, Act::Rescale, {0, 120}, true},
        {"its monitor, the primary, given 192 dpi", 144, 96, kRight, Act::Rescale, {0, 192}, true},
    };
    for (const Row& row : rows) {
        PanelFixture f;
        f.desk.windows.dpi = row.primary;
        f.desk.windows.AddMonitor(row.otherRect, row.other);
        f.WriteContest(SavedAt(100, 100));
        f.RunPanel([&](CQuilloDlg& p) {
            sim::SimWindowSystem& ws = f.desk.windows;
            const auto drag = [&](Point to) {
                const Rect now = f.Window();
                ws.MoveWindow(p.Handle(), to.x, to.y, now.Width(), now.Height(), true);
            };
            if (row.act == Act::Rescale) {
                ws.ChangeMonitorScale(0, static_cast<unsigned>(row.to.y));
            } else if (row.act == Act::DragThereAndBack) {
                drag({1700, 200});
                ExpectAtHome(f, p, std::string(row.what) + ", there");
                drag(row.to);
            } else {
                drag(row.to);
            }
            ExpectAtHome(f, p, row.what);
            const Rect window = f.Window();
            if (row.act == Act::Rescale) {
                EXPECT_EQ(window.left, ScaleToDpi(100, row.primary)) << row.what;
            } else if (row.keepsCorner) {
                EXPECT_EQ(window.left, row.to.x) << row.what;
                EXPECT_EQ(window.top, row.to.y) << row.what;
            }
            if (row.keepsCorner) {
                // Windows' suggestion, asked at the panel's size for the new scale, is
                // where the panel ends, whole.
                EXPECT_EQ(window, LastSuggestion(f)) << row.what;
            } else {
                EXPECT_TRUE(InsideWorkArea(f, window)) << row.what;
            }
            // The operator moved it: the file holds where, at the system's scale.
            EXPECT_EQ(Stored(f, "xstart"), ScaleFromDpi(window.left, row.primary)) << row.what;
        });
    }
}

// After a change of scale the pads' lines are typed in the panel's new font, and tooltips
// break their lines at a width that follows the panel's scale.
TEST(PanelOnMonitors, PadsTakeTheNewFontAndTooltipsTheNewScaleAtAChange) {
    PanelFixture f;
    f.desk.windows.dpi = 144;
    f.WriteContest(kLayout + "scratchpadB=1\n");
    const auto tipWidths = [&] { return f.desk.journal.Texts({"send panel.tooltip TTM_SETMAXTIPWIDTH"}); };
    f.RunPanel([&](CQuilloDlg& p) {
        sim::SimWindowSystem& ws = f.desk.windows;
        const auto expectPadsInPanelFont = [&](const char* when) {
            for (const int id : kScratchEditIds) {
                EXPECT_EQ(ws.Find(ws.GetDlgItem(p.Handle(), id))->font, p.panelFont.Handle())
                    << when << ", edit " << id;
            }
        };
        ASSERT_FALSE(tipWidths().empty());
        EXPECT_EQ(tipWidths().back(), "send panel.tooltip TTM_SETMAXTIPWIDTH 0 600");
        ws.ChangeMonitorScale(0, 192);
        expectPadsInPanelFont("at the new scale");
        EXPECT_EQ(f.desk.graphics.Fonts().at(p.panelFont.Handle()).height, -26);
        EXPECT_EQ(tipWidths().back(), "send panel.tooltip TTM_SETMAXTIPWIDTH 0 800");
    });
}

}  // namespace
}  // namespace quillo
