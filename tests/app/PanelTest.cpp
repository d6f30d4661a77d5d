#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/Dpi.h"
#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

class PanelTest : public ::testing::Test, public PanelFixture {};

using Lines = std::vector<std::string>;

// Every field of a font description, named, so that a mismatch shows which one.
std::string Describe(const LogFont& f) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "height %d width %d escapement %d orientation %d weight %d italic %d "
                  "underline %d strikeout %d charset %d precision %d clip %d quality %d "
                  "pitch %d face %s",
                  f.height, f.width, f.escapement, f.orientation, f.weight, f.italic,
                  f.underline, f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision,
                  f.quality, f.pitchAndFamily, f.faceName);
    return text;
}

std::vector<std::string> MenuTexts(sim::SimDesktop& desk, WindowHandle window) {
    std::vector<std::string> texts;
    for (const sim::MenuItem& item : *desk.windows.Menu(desk.windows.GetSystemMenu(window, false))) {
        texts.push_back(item.text);
    }
    return texts;
}

TEST_F(PanelTest, FirstStartShowsEightButtonsAtTheDefaultPlace) {
    RunPanel([&](CQuilloDlg& p) {
        EXPECT_EQ(p.settingsPath, kSettingsFile);
        EXPECT_EQ(p.contestPath, kSettingsFile);
        EXPECT_EQ(Client(), (Rect{0, 0, 400, 100}));
        EXPECT_EQ(Window().left, 40);
        EXPECT_EQ(Window().top, 40);
        const auto buttons = ButtonWindows();
        ASSERT_EQ(buttons.size(), 8u);
        EXPECT_EQ(buttons[5]->text, "F4 s&p");
        EXPECT_EQ(buttons[5]->style & kBsOwnerDraw, kBsOwnerDraw);
        for (const sim::SimWindow* button : buttons) EXPECT_TRUE(button->visible) << button->controlId;
        for (int id : kScratchEditIds) {
            const sim::SimWindow* edit = desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), id));
            EXPECT_EQ(edit->style & kWsBorder, kWsBorder) << id;
            EXPECT_TRUE(edit->visible) << id;
        }
        for (int id : kSendButtonIds) {
            EXPECT_TRUE(desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), id))->visible) << id;
        }
        EXPECT_EQ(buttons[7]->rect, (Rect{300, 50, 400, 100}));
        EXPECT_EQ(p.buttonCommands[7], "{195}{101}");
        EXPECT_EQ(MenuTexts(desk, p.Handle()),
                  (std::vector<std::string>{"&Restore", "", "SaveAs...", "Open...", "New...",
                                            "Configuration", "", "&Move", "&Size", "Mi&nimize",
                                            "Ma&ximize", "", "&Close\tAlt+F4", "",
                                            "&About Quillo..."}));
    });
}

TEST_F(PanelTest, StartUpRunsItsStepsInOrder) {
    RunPanel();
    const std::vector<std::string> steps = desk.journal.Texts(
        {"dialog create panel", "menu append", "send panel WM_SETICON", "zorder",
         "profile write C:\\Quillo\\Quillo.ini [Contests]",
         "profile write section C:\\Quillo\\Quillo.ini [Button Map]",
         "profile write section C:\\Quillo\\Quillo.ini [Command Map]", "menu insert 1 1002",
         "create panel.1100", "create panel.1099", "move panel ", "invalidate panel",
         "update panel", "dialog end"});
    const std::string icon = std::to_string(panel.icon);
    // Owned by no window: a window of its own, never hidden with another's.
    EXPECT_EQ(steps, (std::vector<std::string>{
        "dialog create panel owner 0", "menu append 0 ", "menu append 16 &About Quillo...",
        "send panel WM_SETICON 1 " + icon, "send panel WM_SETICON 0 " + icon,
        "zorder panel topmost",
        "profile write C:\\Quillo\\Quillo.ini [Contests] Last=C:\\Quillo\\Quillo.ini",
        "profile write section C:\\Quillo\\Quillo.ini [Button Map] Button00=[F10]|F10 xchg"
        " and 7 more",
        "profile write section C:\\Quillo\\Quillo.ini [Command Map] fnkey00=73716|F2 and 264 more",
        "menu insert 1 1002 Configuration", "create panel.1100 BUTTON F10 xchg",
        "create panel.1099 BUTTON Send", "zorder panel topmost", "zorder panel top",
        "move panel 40 40 406 125 repaint", "invalidate panel erase", "update panel",
        "dialog end panel 2"}));
}

struct LayoutRow {
    const char* name;
    std::string locations;  // extra "Locations" lines
    int buttons;
    int operatingMode;
    Rect client;
};

TEST_F(PanelTest, LayoutSizesTheClientAreaToTheContent) {
    const LayoutRow rows[] = {
        {"8 buttons, 2 rows", "", 8, 1, {0, 0, 400, 100}},
        {"7 buttons", "", 7, 1, {0, 0, 400, 100}},
        {"rows 10", "rows=10\n", 8, 1, {0, 0, 100, 500}},
        {"pads A and B in CW", "scratchpadA=1\nscratchpadB=1\n", 8, 2, {0, 0, 400, 200}},
        {"pads in phone", "scratchpadA=1\nscratchpadB=1\n", 8, 3, {0, 0, 400, 100}},
        {"only pad B", "scratchpadB=1\n", 8, 2, {0, 0, 400, 150}},
        {"one column", "rows=3\nscratchpadA=1\n", 3, 2, {0, 0, 100, 200}},
        {"no buttons", "", 0, 2, {0, 0, 0, 100}},
        {"rows 0", "rows=0\n", 8, 2, {0, 0, 800, 50}},
    };
    for (const LayoutRow& row : rows) {
        PanelFixture f;
        std::string file = "[Button Map]\n";
        for (int i = 0; i < row.buttons; ++i) file += "Button0" + std::to_string(i) + "=[F2]|B\n";
        if (row.buttons == 0) file += "Button00=\n";
        f.WriteContest(file + "[Locations]\nwidth=100\nheight=50\n" + row.locations);
        f.RunPanel([&](CQuilloDlg& p) {
            if (row.buttons == 0) {
                // An empty first key gets the eight defaults at start; empty it again.
                f.desk.files.PutFile(kSettingsFile, "[Locations]\nwidth=100\nheight=50\n");
                p.LoadButtons();
            }
            p.operatingMode = row.operatingMode;
            p.LayoutPanel();
            EXPECT_EQ(f.Client(), row.client) << row.name;
        });
    }
}

TEST_F(PanelTest, PadsSitInFixedRowsAndPhoneModeHidesThem) {
    WriteContest("[Locations]\nscratchpadA=1\nscratchpadB=1\n");
    RunPanel([&](CQuilloDlg& p) {
        auto rect = [&](int id) {
            return desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), id))->rect;
        };
        EXPECT_EQ(rect(1098), (Rect{0, 100, 300, 150}));   // edit A
        EXPECT_EQ(rect(1099), (Rect{300, 100, 400, 150})); // Send A
        EXPECT_EQ(rect(1096), (Rect{0, 150, 300, 200}));   // edit B
        EXPECT_EQ(rect(1094), (Rect{0, 200, 300, 250}));   // edit C: placed, outside the client
        p.operatingMode = 3;
        p.LayoutPanel();
        for (int id : {1094, 1095, 1096, 1097, 1098, 1099}) EXPECT_EQ(rect(id), Rect{}) << id;
    });
}

TEST_F(PanelTest, LayoutKeepsTheRadioItsRefreshFoundAndLaysThePadsOutInItsMode) {
    LoggerScene scene{desk};
    scene.Main();
    scene.EntryBar(Dock::Main);
    const WindowHandle cw = scene.Radio(0, "14025 CW", true);
    const WindowHandle phone = scene.Radio(1, "14200 USB", false);
    WriteContest("[Locations]\nscratchpadA=1\n");
    RunPanel([&](CQuilloDlg& p) {
        // The operator moves between the radios; each layout follows where the focus is.
        const std::pair<WindowHandle, WindowHandle> moves[] = {{cw, phone}, {phone, cw}};
        for (const auto& [from, to] : moves) {
            scene.SetFocused(from, false);
            scene.SetFocused(to, true);
            p.LayoutPanel();
            const bool toPhone = to == phone;
            EXPECT_EQ(p.activeRadio, toPhone ? 1 : 0) << toPhone;
            EXPECT_EQ(Client(), (Rect{0, 0, 400, toPhone ? 100 : 150})) << toPhone;
            const Rect send = desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), 1099))->rect;
            EXPECT_EQ(send, toPhone ? Rect{} : (Rect{300, 100, 400, 150})) << toPhone;
        }
    });
}

TEST_F(PanelTest, FontIsMadeFromTheFontKeysFieldByField) {
    struct Row {
        const char* locations;
        const char* font;
    };
    const Row rows[] = {
        {"",  // no font keys: the readers' own defaults
         "height 8 width 0 escapement 0 orientation 0 weight 400 italic 0 underline 0 "
         "strikeout 0 charset 0 precision 6 clip 0 quality 0 pitch 0 face System"},
        {"Font Height=-13\nFont Weight=700\nFont Italic=1\nFont Name=Courier New\n",
         "height -13 width 0 escapement 0 orientation 0 weight 700 italic 1 underline 0 "
         "strikeout 0 charset 0 precision 6 clip 0 quality 0 pitch 0 face Courier New"},
        {"Font Underline=1\nFont Strikeout=257\n",
         "height 8 width 0 escapement 0 orientation 0 weight 400 italic 0 underline 1 "
         "strikeout 1 charset 0 precision 6 clip 0 quality 0 pitch 0 face System"},
    };
    RunPanel([&](CQuilloDlg& p) {
        for (const Row& row : rows) {
            desk.files.PutFile(kSettingsFile, std::string("[Locations]\n") + row.locations);
            p.LayoutPanel();
            EXPECT_EQ(Describe(desk.graphics.Fonts().at(p.panelFont.Handle())), row.font)
                << row.locations;
            EXPECT_EQ(Describe(p.panelLogFont), row.font) << row.locations;
        }
    });
}

TEST_F(PanelTest, ButtonsAndScratchPadsTakeThePanelFont) {
    using Fonts = std::vector<std::pair<WParam, LParam>>;  // WM_SETFONT's font and redraw
    RunPanel([&](CQuilloDlg& p) {
        auto fonts = [&](int id) {
            Fonts sent;
            for (const sim::ReceivedMessage& m :
                 desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), id))->received) {
                if (m.message == kWmSetFont) sent.push_back({m.wParam, m.lParam});
            }
            return sent;
        };
        const WParam font = p.panelFont.Handle();
        // A button is created with the font of the last layout (none yet at the start) and
        // redrawn in the new one when it is placed.
        for (int id = kFirstButtonId; id < kFirstButtonId + 8; ++id) {
            EXPECT_EQ(fonts(id), (Fonts{{0, 0}, {font, 1}})) << id;
        }
        for (int id : kSendButtonIds) EXPECT_EQ(fonts(id), (Fonts{{font, 1}})) << id;
        // A pad's line is typed in the panel's font too, not the system's.
        for (int id : kScratchEditIds) EXPECT_EQ(fonts(id), (Fonts{{font, 1}})) << id;
    });
}

TEST_F(PanelTest, OnTopOffSendsThePanelToTheBottom) {
    WriteContest("[Locations]\nontop=0\n");
    RunPanel();
    const std::vector<std::string> zorder = desk.journal.Texts({"zorder"});
    EXPECT_EQ(std::vector<std::string>(zorder.end() - 2, zorder.end()),
              (std::vector<std::string>{"zorder panel notopmost", "zorder panel bottom"}));
    EXPECT_TRUE(desk.journal.Texts({"foreground panel"}).empty());
}

TEST_F(PanelTest, ButtonListStopsAtAGapAndAtAHundred) {
    std::string many = "[Button Map]\n";
    for (int i = 0; i <= 120; ++i) many += "Button" + std::to_string(100 + i).substr(1) + "=<1>|x\n";
    WriteContest(many);
    RunPanel([&](CQuilloDlg& p) {
        EXPECT_EQ(p.buttonCount, 100u);
        EXPECT_EQ(ButtonWindows().size(), 100u);
        EXPECT_EQ(ButtonWindows().back()->controlId, 1199);
    });

    PanelFixture gap;
    gap.WriteContest("[Button Map]\nButton00=a|A\nButton01=b|B\nButton02=c|C\nButton03=d|D\n"
                     "Button04=e|E\nButton06=g|G\n");
    gap.RunPanel([&](CQuilloDlg& p) { EXPECT_EQ(p.buttonCount, 5u); });
}

TEST_F(PanelTest, ReloadingButtonsLeavesNoOldButtonBehind) {
    RunPanel([&](CQuilloDlg& p) {
        desk.files.PutFile(kSettingsFile, "[Button Map]\nButton00=[F2]|Only|ff\n");
        p.LoadButtons();
        p.LayoutPanel();
        const auto buttons = ButtonWindows();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->text, "Only");
        EXPECT_EQ(p.buttons[0].textColour, 0xFFu);
        EXPECT_FALSE(p.buttons[1].Exists());
    });
}

TEST_F(PanelTest, MovingWritesThePositionButNotWhileMinimised) {
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        desk.windows.MoveWindow(p.Handle(), 300, 200, 406, 125, true);
        desk.windows.Find(p.Handle())->iconic = true;
        desk.windows.MoveWindow(p.Handle(), -32000, -32000, 160, 28, true);
        EXPECT_EQ(desk.journal.Texts({"profile write"}),
                  (std::vector<std::string>{
                      "profile write C:\\Quillo\\Quillo.ini [Locations] xstart=300",
                      "profile write C:\\Quillo\\Quillo.ini [Locations] ystart=200"}));
        EXPECT_EQ(p.xStart, 300);
    });
    PanelFixture next;
    next.desk.files.PutFile(kSettingsFile, *desk.files.Read(kSettingsFile));
    next.RunPanel([&](CQuilloDlg&) { EXPECT_EQ(next.Window().left, 300); });
}

// At any scale the panel keeps on the screen the size it has at 100 %, with its font made
// for the monitor, and comes back where the operator left it; the contest file keeps its
// numbers.
TEST(PanelAtScale, KeepsItsSizeAndPlaceOnTheScreenAndTheFileItsNumbers) {
    // Every key start-up would add, so that the file written is the whole file.
    PanelFixture first;
    first.RunPanel();
    std::string contest = *first.desk.files.Read(kSettingsFile);
    for (const auto& [from, to] : {std::pair{"Font Height=13", "Font Height=-13"}, {"xstart=40", "xstart=201"},
                                   {"ystart=40", "ystart=100"}}) {
        const std::size_t at = contest.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        contest.replace(at, std::string(from).size(), to);
    }
    for (const unsigned dpi : {96u, 120u, 144u, 192u}) {
        PanelFixture f;
        f.desk.windows.dpi = dpi;
        f.WriteContest(contest);
        f.RunPanel([&](CQuilloDlg& p) {
            const int w = ScaleToDpi(100, dpi);
            const int h = ScaleToDpi(50, dpi);
            EXPECT_EQ(f.Client(), (Rect{0, 0, 4 * w, 2 * h})) << dpi;
            EXPECT_EQ(f.desk.windows.Find(p.buttons[5].Handle())->rect, (Rect{w, h, 2 * w, 2 * h}));
            EXPECT_EQ(f.desk.graphics.Fonts().at(p.panelFont.Handle()).height, ScaleToDpi(-13, dpi));
            EXPECT_EQ(p.panelLogFont.height, -13) << "the record keeps the file's font";
            EXPECT_EQ(f.Window().left, ScaleToDpi(201, dpi));
            EXPECT_EQ(f.Window().top, ScaleToDpi(100, dpi));
            EXPECT_EQ(p.xStart, 201);
        });
        EXPECT_EQ(*f.desk.files.Read(kSettingsFile), contest) << dpi;
    }
}

TEST_F(PanelTest, MovedOntoAMonitorOfAnotherScaleItIsLaidOutThere) {
    WriteContest("[Locations]\nwidth=100\nheight=50\nFont Height=-13\nscratchpadA=1\n");
    RunPanel([&](CQuilloDlg& p) {
        desk.windows.dpi = 144;
        const Rect suggested{500, 300, 1100, 600};
        desk.windows.SendMessageA(p.Handle(), kWmDpiChanged, MakeWParam(144, 144),
                                  reinterpret_cast<LParam>(&suggested));
        EXPECT_EQ(Client(), (Rect{0, 0, 600, 225}));
        EXPECT_EQ(Window().left, 500);
        EXPECT_EQ(Window().top, 300);
        EXPECT_EQ(desk.windows.Find(p.buttons[7].Handle())->rect, (Rect{450, 75, 600, 150}));
        EXPECT_EQ(desk.windows.Find(desk.windows.GetDlgItem(p.Handle(), 1099))->rect,
                  (Rect{450, 150, 600, 225}));
        EXPECT_EQ(desk.graphics.Fonts().at(p.panelFont.Handle()).height, -20);
        EXPECT_EQ(p.panelLogFont.height, -13);
        EXPECT_EQ(p.buttons[0].dpi, 144u);
    });
}

TEST_F(PanelTest, EnterAndEscapeNeverCloseThePanelButCloseDoes) {
    WriteContest("[Locations]\nPortA=None\n");
    const int result = RunPanel([&](CQuilloDlg& p) {
        for (std::uint32_t key : {kVkReturn, kVkEscape}) {
            desk.dialogHost.Key(p.Handle(), key);
            desk.dialogHost.Key(desk.windows.GetDlgItem(p.Handle(), 1098), key);
            desk.dialogHost.Key(desk.windows.GetDlgItem(p.Handle(), 1101), key);
        }
        EXPECT_TRUE(desk.dialogHost.InModalLoop(p.Handle()));
        desk.dialogHost.Deliver({p.Handle(), kWmSysCommand, kScClose, 0});
        EXPECT_FALSE(desk.dialogHost.InModalLoop(p.Handle()));
    });
    EXPECT_EQ(result, kIdCancel);
    // Closing stops the poll timer right before the window goes.
    const std::vector<std::string> closing = desk.journal.Texts({"killtimer", "destroy panel"});
    const auto destroyed = std::find(closing.begin(), closing.end(), "destroy panel");
    ASSERT_NE(destroyed, closing.end());
    ASSERT_NE(destroyed, closing.begin());
    EXPECT_EQ(*(destroyed - 1), "killtimer panel 3");
}

TEST_F(PanelTest, ClosingClosesEveryOpenPortBeforeTheWindowGoes) {
    const char* const devices[] = {"\\\\.\\COM3", "\\\\.\\COM4", "\\\\.\\COM5"};
    for (const char* device : devices) desk.serial.AddPort(device);
    WriteContest("[Locations]\nPortA=COM3:\nPortB=COM4:\nPortAB=COM5:\n");
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        desk.dialogHost.Deliver({p.Handle(), kWmSysCommand, kScClose, 0});
    });
    const Lines closing = desk.journal.Texts({"killtimer", "serial close", "destroy panel"});
    ASSERT_GE(closing.size(), 5u);
    EXPECT_EQ(Lines(closing.begin(), closing.begin() + 5),
              (Lines{"killtimer panel 3", "serial close \\\\.\\COM3",
                     "serial close \\\\.\\COM4", "serial close \\\\.\\COM5",
                     "destroy panel"}));
    for (const char* device : devices) EXPECT_EQ(desk.serial.Port(device)->openCount, 0) << device;
}

TEST_F(PanelTest, WindowMenuOpensTheAboutBox) {
    bool shown = false;
    desk.dialogHost.OnModal(100, [&](WindowHandle about) {
        shown = true;
        EXPECT_EQ(desk.windows.Find(about)->text, "About Quillo");
        desk.dialogHost.Click(desk.windows.GetDlgItem(about, kIdOk));
    });
    RunPanel([&](CQuilloDlg& p) {
        desk.dialogHost.Deliver({p.Handle(), kWmSysCommand, kAboutCommand, 0});
        EXPECT_TRUE(desk.dialogHost.InModalLoop(p.Handle()));
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(desk.journal.Texts({"dialog end about"}),
              std::vector<std::string>{"dialog end about 1"});
}

TEST_F(PanelTest, ButtonsDrawTheirFrameAndColouredLabel) {
    WriteContest("[Button Map]\nButton00=[F4]|F4 s&p|ff\n");
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        const WindowHandle button = desk.windows.GetDlgItem(p.Handle(), 1100);
        for (std::uint32_t state : {0u, kOdsSelected}) {
            DrawItemInfo item{1100, button, 0x77, {0, 0, 100, 50}, state};
            desk.windows.SendMessageA(p.Handle(), kWmDrawItem, 1100,
                                      reinterpret_cast<LParam>(&item));
        }
    });
    EXPECT_EQ(desk.journal.Texts({"draw"}),
              (std::vector<std::string>{
                  "draw frame 0 0 100 50 4 16", "draw textcolour 0000FF",
                  "draw text 0 0 100 50 37 F4 s&p", "draw textcolour 000000",
                  "draw frame 0 0 100 50 4 528", "draw textcolour 0000FF",
                  "draw text 0 0 100 50 37 F4 s&p", "draw textcolour 000000"}));
}

TEST_F(PanelTest, MinimisedPanelPaintsItsIconInTheMiddle) {
    RunPanel([&](CQuilloDlg& p) {
        desk.windows.Find(p.Handle())->iconic = true;
        desk.journal.Clear();
        desk.windows.SendMessageA(p.Handle(), kWmPaint, 0, 0);
        EXPECT_EQ(desk.journal.Texts({"draw icon"}),
                  std::vector<std::string>{"draw icon 184 34 " + std::to_string(p.icon)});
        EXPECT_EQ(desk.windows.SendMessageA(p.Handle(), kWmQueryDragIcon, 0, 0),
                  static_cast<LResult>(p.icon));
    });
}

TEST_F(PanelTest, HandEditedNonsenseStillGivesAPanel) {
    const std::string files[] = {
        "[Locations]\nrows=0\nwidth=-100\nheight=-5\n",
        "[Locations]\nwidth=99999999\nheight=2147483647\nrows=2147483647\n",
        "[Locations]\nxstart=-2147483648\nystart=2147483647\n",
        "[Locations]\nFont Name=No Such Font At All Anywhere Really\nFont Height=-99999\n",
        "[Button Map]\nButton00=no bar at all\nButton01=[F2]|" + std::string(300, 'L') + "\n",
        "[Button Map\nButton00=[F2]|F2\n[Locations]]\nrows=x\n",
    };
    for (const std::string& bytes : files) {
        PanelFixture f;
        f.WriteContest(bytes);
        f.RunPanel([&](CQuilloDlg& p) {
            EXPECT_GE(p.rows, 1u);
            EXPECT_GE(f.Client().Width(), 0);
            for (const sim::SimWindow* button : f.ButtonWindows()) {
                EXPECT_LE(button->text.size(), 127u);
            }
        });
    }
}

}  // namespace
}  // namespace quillo
