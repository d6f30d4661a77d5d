// The configuration dialog's settings: what it opens with, how each kind of control is
// read and shown, what OK writes, and what it refuses to write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Dpi.h"
#include "resources/DialogTemplates.h"
#include "tests/editor/ConfigFixture.h"

namespace quillo {
namespace {

using namespace resources::config;

class ConfigDialogTest : public ::testing::Test, public ConfigFixture {
protected:
    std::vector<std::string> Boxes() { return desk.journal.Texts({"messagebox"}); }
};

TEST_F(ConfigDialogTest, OpensWithThePanelsValuesAndTheContestFiles) {
    RunDialog([&](CConfigDlg& d) {
        EXPECT_EQ(desk.windows.Find(d.Handle())->text, "Quillo Configuration");
        EXPECT_EQ(Text(d, kRows), "2");
        EXPECT_EQ(Text(d, kWidth), "100");
        EXPECT_EQ(Text(d, kXStart), "40");
        EXPECT_TRUE(Window(d, kRightClick).checked);
        EXPECT_TRUE(Window(d, kOnTop).checked);
        EXPECT_FALSE(Window(d, kPadA).checked);
        EXPECT_EQ(Chosen(d, kRate), "5 sec");   // no "PollRate": the reader's 5000
        EXPECT_EQ(Chosen(d, kPortA), "COM3:");  // stored as "com3:"
        EXPECT_EQ(Chosen(d, kPortAB), "COM1:");  // stored without its colon
        EXPECT_EQ(Chosen(d, kPortB), "None");
        EXPECT_EQ(Window(d, kPortA).items.size(), 17u);
        EXPECT_EQ(Window(d, kPortA).items[16], "COM16:");

        // The colours sorted by name, each carrying its value, Black chosen until a
        // button is selected.
        const sim::SimWindow& colours = Window(d, kColour);
        EXPECT_EQ(colours.items, (std::vector<std::string>{"Black", "Blue", "Brown", "Green",
                                                           "Orange", "Red", "White", "Yellow"}));
        EXPECT_EQ(colours.itemData, (std::vector<LParam>{0x000000, 0xFF0000, 0x404080, 0x00FF00,
                                                         0x0080FF, 0x0000FF, 0xFFFFFF, 0x00FFFF}));
        EXPECT_EQ(colours.selection, 0);
        EXPECT_EQ(d.FindColourIndex(0x0080FF), 4);
        EXPECT_EQ(d.FindColourIndex(0x123456), -1);

        EXPECT_FALSE(Enabled(d, kDelete));
        EXPECT_FALSE(Enabled(d, kCommandWizard));
        EXPECT_EQ(Text(d, kCommands), "");
        const ButtonSet& set = d.settings.buttonSet;
        EXPECT_EQ(set.count, 8u);
        EXPECT_EQ(ButtonAt(set, 4), (ButtonDefinition{"[73716]", "F2 call", 0x404080}));
        EXPECT_EQ(ButtonAt(set, 1), (ButtonDefinition{"[F11]", "F11 cq", 0xFF}));
        EXPECT_EQ(ButtonAt(set, 0), (ButtonDefinition{"[F10]", "F10 xchg", 0}));
        EXPECT_EQ(d.preview.columnCount, 4u);
    });
    // Opening writes nothing.
    EXPECT_EQ(File(), kContestText);
}

TEST_F(ConfigDialogTest, EachKindOfControlIsReadAsItsKindReads) {
    struct Row {
        const char* name;
        int control;
        const char* typed;
        std::function<std::int64_t(const ContestConfig&)> field;
        std::int64_t expected;
        const char* prompt;  // the message box a number field cannot be read with
    };
    const auto rows_ = [](const ContestConfig& c) { return std::int64_t{c.rowsValue}; };
    const auto x = [](const ContestConfig& c) { return std::int64_t{c.xStartValue}; };
    const auto y = [](const ContestConfig& c) { return std::int64_t{c.yStartValue}; };
    const Row rows[] = {
        {"digits then letters", kRows, "12abc", rows_, 12, nullptr},
        {"leading blanks", kRows, "  7", rows_, 7, nullptr},
        {"empty rows", kRows, "", rows_, 2, "Enter a positive integer."},
        {"letters only", kRows, "abc", rows_, 2, "Enter a positive integer."},
        {"past 63 characters", kRows, "                                                                5", rows_, 2,
         "Enter a positive integer."},
        {"a sign in X Start", kXStart, "-3", x, -3, nullptr},
        {"letters in Y Start", kYStart, "north", y, 40, "Enter an integer."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        desk.journal.Clear();
        RunDialog([&](CConfigDlg& d) {
            Type(d, row.control, row.typed);
            const bool read = d.UpdateData(true);
            EXPECT_EQ(read, row.prompt == nullptr);
            EXPECT_EQ(row.field(d.settings), row.expected);
            if (row.prompt == nullptr) return;
            EXPECT_EQ(Boxes().back(), std::string("messagebox Quillo: ") + row.prompt);
            // The user is put back in the field with its text selected to retype it.
            EXPECT_EQ(desk.windows.Focus(), Control(d, row.control));
            EXPECT_EQ(Window(d, row.control).editSelection, (std::pair<int, int>{0, -1}));
        });
    }
}

TEST_F(ConfigDialogTest, AReadStopsAtTheFirstControlItCannotRead) {
    RunDialog([&](CConfigDlg& d) {
        Type(d, kXStart, "12");
        Type(d, kYStart, "34");
        Type(d, kWidth, "");  // a box for Width: X and Y after it keep their fields
        desk.journal.Clear();
        EXPECT_FALSE(d.UpdateData(true));
        EXPECT_EQ(d.settings.xStartValue, 40);
        EXPECT_EQ(Boxes(), std::vector<std::string>{"messagebox Quillo: Enter a positive integer."});
    });
}

TEST_F(ConfigDialogTest, ChecksShowOnlyOneAsTicked) {
    RunDialog([&](CConfigDlg& d) {
        for (const auto& [value, ticked, after] :
             {std::tuple{5, false, 0}, std::tuple{-1, false, 0}, std::tuple{2, false, 2},
              std::tuple{1, true, 1}, std::tuple{0, false, 0}}) {
            d.settings.padFlags[0] = value;
            d.UpdateData(false);
            EXPECT_EQ(Window(d, kPadA).checked, ticked) << value;
            EXPECT_EQ(d.settings.padFlags[0], after) << value;
        }
    });
}

TEST_F(ConfigDialogTest, ThePollRateMapsToItsText) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"PollRate=4000\r\n", "5 sec", "PollRate=5000"},
        {"PollRate=500\r\n", ".5 sec", "PollRate=500"},
        {"PollRate=0\r\n", "off", "PollRate=0"},
        {"PollRate=10000\r\n", "10 sec", "PollRate=10000"},
    };
    for (const auto& [stored, shown, written] : rows) {
        desk.files.PutFile(kContestPath, Replace(kContestText, "Custom=kept\r\n",
                                                 std::string("Custom=kept\r\n") + stored));
        EXPECT_EQ(RunDialog([&](CConfigDlg& d) {
                      EXPECT_EQ(Chosen(d, kRate), shown);
                      Click(d, kIdOk);
                  }),
                  kIdOk);
        EXPECT_NE(File().find(std::string(written) + "\r\n"), std::string::npos) << stored;
    }
    RunDialog([&](CConfigDlg& d) {
        Choose(d, kRate, ".5 sec");
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("PollRate=500\r\n"), std::string::npos);
    RunDialog([&](CConfigDlg& d) { EXPECT_EQ(Chosen(d, kRate), ".5 sec"); });
}

TEST_F(ConfigDialogTest, OkWritesEveryKeyInItsOrderAndLeavesTheOthers) {
    const int result = RunDialog([&](CConfigDlg& d) {
        Type(d, kRows, "3");
        Type(d, kWidth, "80");
        Type(d, kXStart, "-3");
        ClickAt(d, Cell(d, 1));
        Type(d, kLabel, "CQ");
        Choose(d, kColour, "Orange");
        Choose(d, kPortB, "COM2:");
        Choose(d, kRate, ".5 sec");
        Click(d, kPadB);
        desk.journal.Clear();
        Click(d, kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(File(),
              "[Button Map]\r\n"
              "Button00=[F10]|F10 xchg|0\r\n"
              "Button01=[F11]|CQ|80ff\r\n"
              "Button02=[F3]|F3 qrz|80ff\r\n"
              "Button03=<12>|Enter|0\r\n"
              "Button04=[73716]|F2 call|404080\r\n"
              "Button05=[F4]|F4 s&p|0\r\n"
              "Button06={32835}|RIT|123456\r\n"
              "Button07={195}{101}|Map|0\r\n"
              "[Locations]\r\n"
              "width=80\r\n"
              "height=50\r\n"
              "rows=3\r\n"
              "scratchpadA=0\r\n"
              "scratchpadB=1\r\n"
              "scratchpadC=0\r\n"
              "xstart=-3\r\n"
              "ystart=40\r\n"
              "Font Height=13\r\n"
              "Font Weight=700\r\n"
              "Font Italic=0\r\n"
              "Font Underline=0\r\n"
              "Font Strikeout=0\r\n"
              "Font Name=System\r\n"
              "PortA=COM3:\r\n"
              "PortB=COM2:\r\n"
              "PortAB=COM1:\r\n"
              "ReverseAB=0\r\n"
              "RttyRxMap1=2\r\n"
              "Custom=kept\r\n"
              "rightclick=1\r\n"
              "ontop=1\r\n"
              "PollRate=500\r\n");
    // The keys in the order every OK writes them, then the panel is repainted.
    std::vector<std::string> keys;
    for (const std::string& write : desk.journal.Texts({"profile write"})) {
        keys.push_back(write.substr(write.find("] ") + 2, write.find('=') - write.find("] ") - 2));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "button00", "button01", "button02", "button03", "button04", "button05",
                        "button06", "button07", "width", "height", "Font Height", "Font Weight",
                        "Font Italic", "Font Underline", "Font StrikeOut", "Font Name", "rows",
                        "scratchpadA", "scratchpadB", "scratchpadC", "rightclick", "ontop",
                        "xstart", "ystart", "PortA", "PortB", "PortAB", "PollRate", "ReverseAB"}));
    EXPECT_EQ(desk.journal.Texts({"invalidate null"}), std::vector<std::string>{"invalidate null erase"});
}

TEST_F(ConfigDialogTest, CancelAfterManyChangesWritesNothing) {
    const int result = RunDialog([&](CConfigDlg& d) {
        Type(d, kRows, "5");
        Click(d, kPadA);
        Choose(d, kPortA, "COM9:");
        ClickAt(d, Cell(d, 2));
        Type(d, kLabel, "changed");
        Click(d, kNew);
        Drag(d, Cell(d, 0), {}, {15, 200});
        desk.dialogs.fontDialogAnswers.push_back(LogFont{});
        Click(d, kFont);
        Click(d, kIdCancel);
    });
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(File(), kContestText);
    EXPECT_TRUE(desk.journal.Texts({"profile write"}).empty());
}

TEST_F(ConfigDialogTest, AShorterSetEndsTheListWithEmptyKeys) {
    RunDialog([&](CConfigDlg& d) {
        for (int deleted = 0; deleted < 2; ++deleted) {
            ClickAt(d, Cell(d, 0));
            Click(d, kDelete);
        }
        Click(d, kIdOk);
    });
    const std::string file = File();
    EXPECT_NE(file.find("Button00=[F3]|F3 qrz|80ff\r\n"), std::string::npos);
    EXPECT_NE(file.find("Button05={195}{101}|Map|0\r\nButton06=\r\nButton07=\r\n"),
              std::string::npos);
}

TEST_F(ConfigDialogTest, TheFontChooserStartsFromTheFontAndOkWritesTheChosenOne) {
    LogFont chosen = PanelFont();
    chosen.height = -16;
    chosen.weight = 400;
    chosen.italic = 1;
    chosen.underline = 1;
    chosen.strikeOut = 1;
    std::snprintf(chosen.faceName, sizeof chosen.faceName, "Arial");
    desk.dialogs.fontDialogAnswers = {std::nullopt, chosen};
    RunDialog([&](CConfigDlg& d) {
        const FontHandle before = d.previewFont.Handle();
        Click(d, kFont);  // cancelled: nothing changes
        EXPECT_EQ(d.previewFont.Handle(), before);
        desk.journal.Clear();
        Click(d, kFont);
        EXPECT_EQ(std::string(desk.dialogs.lastFontShown.faceName), "System");
        const std::vector<std::string> steps = desk.journal.Texts({"fontdialog", "font", "redraw"});
        EXPECT_EQ(steps, (std::vector<std::string>{
                             "fontdialog owner " + std::to_string(d.Handle()) + " flags 0x101",
                             "font delete " + std::to_string(before), "font create Arial -16 400",
                             "redraw config 261"}));
        Click(d, kIdOk);
    });
    const std::string file = File();
    for (const char* line : {"Font Height=-16\r\n", "Font Weight=400\r\n", "Font Italic=1\r\n",
                             "Font Underline=1\r\n", "Font Strikeout=1\r\n", "Font Name=Arial\r\n"}) {
        EXPECT_NE(file.find(line), std::string::npos) << line;
    }
}

// The contest file's sizes are 96-dpi pixels at any scale: the preview is drawn at the
// dialog's, the font chooser speaks the screen's, and OK writes the same file for the same
// edit whatever the display.
TEST(ConfigAtScale, TheSameEditWritesTheSameFileAtEveryScale) {
    std::string atNinetySix;
    for (const unsigned dpi : {96u, 120u, 144u, 192u}) {
        ConfigFixture f;
        f.desk.windows.dpi = dpi;
        LogFont twelvePoint = PanelFont();
        twelvePoint.height = -MulDivRounded(12, static_cast<int>(dpi), 72);
        f.desk.dialogs.fontDialogAnswers = {twelvePoint};
        f.RunDialog([&](CConfigDlg& d) {
            EXPECT_EQ(d.preview.buttonRects[1].Width(), ScaleToDpi(100, dpi)) << dpi;
            EXPECT_EQ(d.preview.buttonRects[1].Height(), ScaleToDpi(50, dpi)) << dpi;
            EXPECT_EQ(f.desk.graphics.Fonts().at(d.previewFont.Handle()).height, ScaleToDpi(13, dpi));
            f.Drag(d, f.Cell(d, 1), {}, f.Cell(d, 4));
            f.Click(d, kFont);
            EXPECT_EQ(f.desk.dialogs.lastFontShown.height, ScaleToDpi(13, dpi)) << dpi;
            EXPECT_EQ(f.desk.graphics.Fonts().at(d.previewFont.Handle()).height, twelvePoint.height);
            f.Click(d, kIdOk);
        });
        if (dpi == 96) {
            atNinetySix = f.File();
            EXPECT_NE(atNinetySix.find("Font Height=-16\r\n"), std::string::npos);
            EXPECT_NE(atNinetySix.find("Button04=[F11]|F11 cq|ff\r\n"), std::string::npos);
        }
        EXPECT_EQ(f.File(), atNinetySix) << dpi;
    }
}

// Dragged onto a monitor of another scale, or its monitor given another scale, the whole
// dialog is rescaled: its controls and their font by the dialog manager, then its preview,
// the selection's outline with its button, and the colour list's opened width.
TEST(ConfigOnMonitors, AScaleChangeRescalesTheWholeDialog) {
    const std::string droppedWidth = "send config." + std::to_string(kColour) + " CB_SETDROPPEDWIDTH";
    for (const bool drag : {true, false}) {
        const std::string what = drag ? "dragged onto a 144-dpi monitor" : "its monitor given 144 dpi";
        ConfigFixture f;
        f.desk.windows.AddMonitor({1280, 0, 3200, 1080}, 144);
        f.RunDialog([&](CConfigDlg& d) {
            sim::SimWindowSystem& ws = f.desk.windows;
            EXPECT_EQ(f.desk.journal.Texts({droppedWidth}).back(), droppedWidth + " 80 0");
            f.ClickAt(d, f.Cell(d, 1));
            if (drag) {
                Rect now;
                ws.GetWindowRect(d.Handle(), &now);
                ws.MoveWindow(d.Handle(), 1400, 100, now.Width(), now.Height(), true);
            } else {
                ws.ChangeMonitorScale(0, 144);
            }
            const DialogTemplate& dialogTemplate = resources::ConfigurationTemplate();
            const std::vector<WindowHandle> children = ws.Children(d.Handle());
            ASSERT_GE(children.size(), dialogTemplate.controls.size());
            for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
                const ControlTemplate& c = dialogTemplate.controls[i];
                const Rect at96 = sim::SimDialogHost::DialogUnitsToPixels(c.x, c.y, c.width, c.height);
                const sim::SimWindow& control = *ws.Find(children[i]);
                EXPECT_EQ(control.rect, (Rect{ScaleToDpi(at96.left, 144), ScaleToDpi(at96.top, 144),
                                              ScaleToDpi(at96.right, 144), ScaleToDpi(at96.bottom, 144)}))
                    << what << ", control " << c.id << " \"" << c.text << "\"";
                EXPECT_EQ(control.font, sim::SimDialogHost::DialogFont(144)) << what << ", control " << c.id;
            }
            EXPECT_EQ(d.preview.buttonRects[1].Width(), 150) << what;
            EXPECT_EQ(f.desk.graphics.Fonts().at(d.previewFont.Handle()).height, 20) << what;
            EXPECT_EQ(d.selection.Outline(), d.preview.buttonRects[1]) << what;
            EXPECT_EQ(f.desk.journal.Texts({droppedWidth}).back(), droppedWidth + " 120 0") << what;
        });
    }
}

// --- What OK will not write, and what it keeps ------------------------------------------

TEST_F(ConfigDialogTest, ABarIsRefusedInALabel) {
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 3));
        Type(d, kLabel, "CQ|TEST");
        EXPECT_EQ(Text(d, kLabel), "CQTEST");
        EXPECT_EQ(d.settings.buttonSet.labels[3], "CQTEST");
        EXPECT_EQ(Window(d, kLabel).editSelection, (std::pair<int, int>{6, 6}));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find("cannot hold \"|\""), std::string::npos);
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Button03=<12>|CQTEST|0\r\n"), std::string::npos);
}

TEST_F(ConfigDialogTest, ADefinitionTheReadersWouldCutIsNotWritten) {
    const int result = RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 7));
        Type(d, kLabel, std::string(116, 'x'));  // "{195}{101}|" + 116 + "|0": 129
        desk.journal.Clear();
        Click(d, kIdOk);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find("(button07) is 129 characters long"), std::string::npos);
        EXPECT_NE(Boxes()[0].find("at most 127"), std::string::npos);
        EXPECT_TRUE(desk.dialogHost.InModalLoop(d.Handle()));
        // Shortened to the limit, it is written whole.
        ClickAt(d, Cell(d, 7));
        Type(d, kLabel, std::string(114, 'x'));
        Click(d, kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    const std::string written = "Button07={195}{101}|" + std::string(114, 'x') + "|0";
    EXPECT_EQ(written.size(), 127u + 9);
    EXPECT_NE(File().find(written + "\r\n"), std::string::npos);
}

TEST_F(ConfigDialogTest, APortTheListsDoNotOfferIsKept) {
    desk.files.PutFile(kContestPath, Replace(kContestText, "PortA=com3:", "PortA=COM17:"));
    RunDialog([&](CConfigDlg& d) {
        EXPECT_EQ(Chosen(d, kPortA), "");
        // Reads and shows of every click and keystroke do not turn it into "None".
        ClickAt(d, Cell(d, 0));
        Type(d, kRows, "2");
        EXPECT_EQ(Chosen(d, kPortA), "");
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("PortA=COM17:\r\n"), std::string::npos);
    // Chosen from the list, the operator's choice wins.
    RunDialog([&](CConfigDlg& d) {
        Choose(d, kPortA, "None");
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("PortA=None\r\n"), std::string::npos);
}

TEST_F(ConfigDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpenAndSaysWhy) {
    struct Row {
        const char* name;
        std::function<void(sim::SimFileSystem&)> breakIt;
        const char* reason;
    };
    const Row rows[] = {
        {"read-only", [](sim::SimFileSystem& f) { f.SetReadOnly(kContestPath, true); },
         "Access to C:\\Contests\\cqww.ini was denied."},
        {"held by another program", [](sim::SimFileSystem& f) { f.Lock(kContestPath); },
         "A sharing violation occurred while accessing C:\\Contests\\cqww.ini."},
        {"its folder gone", [](sim::SimFileSystem& f) { f.RemoveFolder("C:\\Contests"); },
         "C:\\Contests\\cqww.ini contains a path that does not exist."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigFixture f;
        row.breakIt(f.desk.files);
        const int result = f.RunDialog([&](CConfigDlg& d) {
            f.Type(d, kRows, "4");
            f.Click(d, kIdOk);
            const auto boxes = f.desk.journal.Texts({"messagebox"});
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(row.reason), std::string::npos) << boxes[0];
            EXPECT_TRUE(f.desk.dialogHost.InModalLoop(d.Handle()));
        });
        EXPECT_EQ(result, kIdCancel);
        EXPECT_EQ(f.desk.files.Read(kContestPath).value_or(kContestText), kContestText);
    }
}

TEST_F(ConfigDialogTest, OkGoesThroughOnceTheFileCanBeWrittenAgain) {
    desk.files.SetReadOnly(kContestPath, true);
    const int result = RunDialog([&](CConfigDlg& d) {
        Type(d, kRows, "4");
        Click(d, kIdOk);
        EXPECT_EQ(File(), kContestText);
        desk.files.SetReadOnly(kContestPath, false);
        Click(d, kIdOk);
    });
    EXPECT_EQ(result, kIdOk);
    EXPECT_NE(File().find("rows=4\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillo
