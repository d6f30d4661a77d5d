// Browse Contests: another contest file's settings taken into the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/ConfigFixture.h"

namespace quillo {
namespace {

using namespace resources::config;

constexpr char kBrowsed[] = "C:\\Contests\\browsed.ini";

class BrowseTest : public ::testing::Test, public ConfigFixture {
protected:
    void Browse(CConfigDlg& d, const std::string& browsedText) {
        desk.files.PutFile(kBrowsed, browsedText);
        desk.dialogs.fileDialogAnswers.push_back(std::string(kBrowsed));
        Click(d, kBrowseContests);
    }
    // Every control's state, to tell that nothing changed.
    std::vector<std::string> Controls(const CConfigDlg& d) {
        std::vector<std::string> states;
        for (int id = 1010; id <= 1042; ++id) {
            if (Control(d, id) == 0) continue;
            const sim::SimWindow& w = Window(d, id);
            states.push_back(std::to_string(id) + " " + w.text + " " + std::to_string(w.checked) +
                             " " + std::to_string(w.selection) + " " + std::to_string(w.style));
        }
        return states;
    }
    std::vector<std::string> Labels(const CConfigDlg& d) {
        const ButtonSet& set = d.settings.buttonSet;
        return {set.labels.begin(), set.labels.begin() + set.count};
    }
};

TEST_F(BrowseTest, CancelChangesNoFieldAndNoControl) {
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 2));
        Type(d, kRows, "3");
        const ContestConfig fields = d.settings;
        const std::vector<std::string> controls = Controls(d);
        desk.journal.Clear();
        Click(d, kBrowseContests);
        EXPECT_EQ(desk.journal.Texts({"filedialog"}),
                  std::vector<std::string>{"filedialog open owner " + std::to_string(d.Handle()) +
                                           " flags 0x1000 ext ini filter Contest Files "
                                           "(*.ini)|*.ini|| initial ''"});
        EXPECT_EQ(d.settings, fields);
        EXPECT_EQ(Controls(d), controls);
        EXPECT_TRUE(d.selection.Exists());
    });
}

TEST_F(BrowseTest, TheBrowsedButtonsAndSettingsReplaceTheDialogs) {
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 2));
        Browse(d, "[Button Map]\r\nbutton00=[F2]|CQ|ff\r\nbutton01=[F3]|QRZ\r\nbutton02=<12>|Go|80ff\r\n"
                  "[Locations]\r\nrows=3\r\nwidth=70\r\nheight=40\r\nxstart=-5\r\nystart=9\r\n"
                  "scratchpadB=1\r\nPollRate=500\r\nPortB=COM4:\r\nReverseAB=1\r\n"
                  "Font Name=Arial\r\nFont Height=-12\r\nFont Weight=400\r\nFont Italic=257\r\n");
        EXPECT_EQ(Labels(d), (std::vector<std::string>{"CQ", "QRZ", "Go"}));
        EXPECT_EQ(ButtonAt(d.settings.buttonSet, 0), (ButtonDefinition{"[F2]", "CQ", 0xFF}));
        EXPECT_EQ(ButtonAt(d.settings.buttonSet, 1), (ButtonDefinition{"[F3]", "QRZ", 0}));
        EXPECT_EQ(Text(d, kRows), "3");
        EXPECT_EQ(Text(d, kWidth), "70");
        EXPECT_EQ(Text(d, kXStart), "-5");
        EXPECT_FALSE(Window(d, kPadA).checked);
        EXPECT_TRUE(Window(d, kPadB).checked);
        EXPECT_FALSE(Window(d, kPadC).checked);
        // No "rightclick" and no "ontop": both on, as the panel reads them.
        EXPECT_TRUE(Window(d, kRightClick).checked);
        EXPECT_TRUE(Window(d, kOnTop).checked);
        EXPECT_TRUE(Window(d, kReverse).checked);
        EXPECT_EQ(Chosen(d, kRate), ".5 sec");
        EXPECT_EQ(Chosen(d, kPortB), "COM4:");
        EXPECT_EQ(Chosen(d, kPortA), "None");
        EXPECT_EQ(std::string(d.settings.logFont.faceName), "Arial");
        EXPECT_EQ(d.settings.logFont.italic, 1);  // only the low byte of the key
        EXPECT_EQ(d.settings.logFont.outPrecision, kOutRasterPrecis);
        // Pad B keeps its own row below the three button rows, whatever pad A does.
        const Rect& padB = d.preview.padTextRects[1];
        EXPECT_EQ(padB.top, d.preview.gridRect.top + 4 * padB.Height());
        // The old selection named a button of the old set: it ends.
        EXPECT_FALSE(d.selection.Exists());
        EXPECT_FALSE(Enabled(d, kCommandWizard));
        Click(d, kIdOk);
    });
    const std::string file = File();
    EXPECT_NE(file.find("Button00=[F2]|CQ|ff\r\nButton01=[F3]|QRZ|0\r\nButton02=<12>|Go|80ff\r\n"
                        "Button03=\r\nButton04=\r\nButton05=\r\nButton06=\r\nButton07=\r\n"),
              std::string::npos);
    for (const char* line : {"rows=3\r\n", "width=70\r\n", "xstart=-5\r\n", "scratchpadB=1\r\n",
                             "PollRate=500\r\n", "PortB=COM4:\r\n", "Font Name=Arial\r\n",
                             "Font Italic=1\r\n", "ReverseAB=1\r\n"}) {
        EXPECT_NE(file.find(line), std::string::npos) << line;
    }
    // Nothing went to the browsed file.
    EXPECT_EQ(desk.journal.Texts({"profile write C:\\Contests\\browsed.ini"}).size(), 0u);
}

TEST_F(BrowseTest, EachOptionAndTheRateComeFromTheBrowsedFile) {
    struct Row {
        const char* name;
        const char* locations;
        bool rightClick;
        bool onTop;
        const char* rate;
        std::vector<std::string> written;
    };
    const Row rows[] = {
        {"Right Click off, On Top on", "rightclick=0\r\nontop=1\r\nPollRate=1000\r\n", false, true,
         "1 sec", {"rightclick=0", "ontop=1", "PollRate=1000"}},
        {"Right Click on, On Top off", "rightclick=1\r\nontop=0\r\nPollRate=1000\r\n", true, false,
         "1 sec", {"rightclick=1", "ontop=0", "PollRate=1000"}},
        // The contest in use polls every .5 s; the browsed file says nothing of it.
        {"no PollRate", "rows=2\r\n", true, true, "5 sec", {"rightclick=1", "ontop=1", "PollRate=5000"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigFixture f;
        f.desk.files.PutFile(kContestPath, kContestText + "PollRate=500\r\n");
        f.RunDialog([&](CConfigDlg& d) {
            ASSERT_EQ(f.Chosen(d, kRate), ".5 sec");
            f.desk.files.PutFile(kBrowsed, std::string("[Locations]\r\n") + row.locations);
            f.desk.dialogs.fileDialogAnswers.push_back(std::string(kBrowsed));
            f.Click(d, kBrowseContests);
            EXPECT_EQ(f.Window(d, kRightClick).checked, row.rightClick);
            EXPECT_EQ(f.Window(d, kOnTop).checked, row.onTop);
            EXPECT_EQ(f.Chosen(d, kRate), row.rate);
            f.Click(d, kIdOk);
        });
        for (const std::string& line : row.written) {
            EXPECT_NE(f.File().find("\r\n" + line + "\r\n"), std::string::npos) << line;
        }
    }
}

TEST_F(BrowseTest, AHundredButtonsAtMost) {
    std::string many = "[Button Map]\r\n";
    for (int i = 0; i < 120; ++i) many += ButtonKey(i) + "=<1>|b" + std::to_string(i) + "\r\n";
    RunDialog([&](CConfigDlg& d) {
        Browse(d, many);
        EXPECT_EQ(d.settings.buttonSet.count, 100u);
        EXPECT_EQ(d.settings.buttonSet.labels[99], "b99");
        Click(d, kIdOk);
    });
    EXPECT_EQ(desk.files.Read(kBrowsed), many);
    EXPECT_NE(File().find("button99=<1>|b99|0\r\n"), std::string::npos);
}

TEST_F(BrowseTest, AFileMissingTheGridKeysGivesAPanelTheOperatorCanSee) {
    struct Row {
        const char* name;
        std::string locations;
        const char* rows;
        const char* width;
        const char* height;
        std::uint32_t buttons;
    };
    const Row rows[] = {
        {"no sizes and no rows", "", "2", "60", "30", 1},
        {"rows 0", "rows=0\r\n", "0", "60", "30", 1},
        {"no buttons", "rows=2\r\n", "2", "60", "30", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ConfigFixture f;
        f.RunDialog([&](CConfigDlg& d) {
            f.desk.files.PutFile(kBrowsed, std::string(row.buttons ? "[Button Map]\r\nbutton00=<1>|X\r\n" : "") +
                                               "[Locations]\r\n" + row.locations);
            f.desk.dialogs.fileDialogAnswers.push_back(std::string(kBrowsed));
            f.Click(d, kBrowseContests);
            EXPECT_EQ(f.Text(d, kRows), row.rows);
            EXPECT_EQ(f.Text(d, kWidth), row.width);
            EXPECT_EQ(f.Text(d, kHeight), row.height);
            EXPECT_EQ(d.settings.buttonSet.count, row.buttons);
            EXPECT_EQ(d.preview.columnCount, row.buttons);
            f.desk.windows.RedrawWindow(d.Handle(), kRdwInvalidate | kRdwUpdateNow);
            f.Click(d, kIdOk);
        });
        const std::string file = f.File();
        EXPECT_NE(file.find(std::string("width=") + row.width + "\r\n"), std::string::npos);
        EXPECT_NE(file.find(std::string("rows=") + row.rows + "\r\n"), std::string::npos);
    }
}

TEST_F(BrowseTest, ABrowsedPortTheListsDoNotOfferIsKept) {
    RunDialog([&](CConfigDlg& d) {
        ASSERT_EQ(Chosen(d, kPortA), "COM3:");
        Browse(d, "[Locations]\r\nPortA=COM17:\r\n");
        // The list does not go on showing the old port for it.
        EXPECT_EQ(Chosen(d, kPortA), "");
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("PortA=COM17:\r\n"), std::string::npos);
}

TEST_F(BrowseTest, ABrowsedFontIsWrittenAsTheFileHadItAtAnyScale) {
    desk.windows.dpi = 144;
    RunDialog([&](CConfigDlg& d) {
        Browse(d, "[Locations]\r\nFont Height=-13\r\nFont Name=Arial\r\n");
        EXPECT_EQ(desk.graphics.Fonts().at(d.previewFont.Handle()).height, -20);
        Click(d, kIdOk);
    });
    EXPECT_NE(File().find("Font Height=-13\r\n"), std::string::npos);
}

}  // namespace
}  // namespace quillo
