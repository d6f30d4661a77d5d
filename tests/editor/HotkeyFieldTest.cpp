// The configuration dialog's hotkey field, and what a panel button's tooltip and mark say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ButtonDescription.h"
#include "store/Hotkeys.h"
#include "tests/editor/ConfigFixture.h"

namespace quillo {
namespace {

using namespace resources::config;

// The hotkey control's value for Ctrl+Alt and a key.
constexpr std::uint32_t CtrlAlt(std::uint32_t key) {
    return key | ((kHotkeyfControl | kHotkeyfAlt) << 8);
}

class HotkeyFieldTest : public ::testing::Test, public ConfigFixture {
protected:
    HotkeyFieldTest() {
        desk.files.PutFile(kContestPath, kContestText + "[Hotkeys]\r\nbutton01=ctrl+alt+1\r\n"
                                                        "button02=Win+F5\r\n");
    }
    LParam Shown(const CConfigDlg& d) { return Window(d, kHotkey).hotkeyValue; }
    void Press(const CConfigDlg& d, std::uint32_t value) {
        desk.dialogHost.PressChord(Control(d, kHotkey), value);
    }
    std::string Hotkeys() {
        const std::string file = File();
        const std::size_t at = file.find("[Hotkeys]");
        return at == std::string::npos ? "" : file.substr(at);
    }
};

TEST_F(HotkeyFieldTest, TheFieldFollowsTheSelectedButton) {
    RunDialog([&](CConfigDlg& d) {
        EXPECT_EQ(d.settings.buttonSet.hotkeys[1], "Ctrl+Alt+1");
        ClickAt(d, Cell(d, 1));
        EXPECT_EQ(Shown(d), static_cast<LParam>(CtrlAlt('1')));
        ClickAt(d, Cell(d, 0));
        EXPECT_EQ(Shown(d), 0);
        Press(d, CtrlAlt('0'));
        EXPECT_EQ(d.settings.buttonSet.hotkeys[0], "Ctrl+Alt+0");
        // A chord the control cannot show (Win) is kept while nobody presses another.
        ClickAt(d, Cell(d, 2));
        Type(d, kLabel, "F3 now");
        EXPECT_EQ(d.settings.buttonSet.hotkeys[2], "Win+F5");
        // Pressed but not edited: the field shows, it does not change the button.
        desk.dialogHost.MouseDown(d.Handle(), Cell(d, 3));
        Press(d, CtrlAlt('9'));
        EXPECT_EQ(d.settings.buttonSet.hotkeys[3], "");
        desk.dialogHost.MouseUp(d.Handle(), Cell(d, 3));
        ClickAt(d, {15, 200});
        EXPECT_EQ(Shown(d), 0);
        Click(d, kIdOk);
    });
    EXPECT_EQ(Hotkeys(), "[Hotkeys]\r\nbutton01=Ctrl+Alt+1\r\nbutton02=Win+F5\r\nbutton00=Ctrl+Alt+0\r\n");
}

TEST_F(HotkeyFieldTest, AHotkeyMovesWithItsButtonAndGoesWithIt) {
    RunDialog([&](CConfigDlg& d) {
        Drag(d, Cell(d, 1), {}, Cell(d, 4));  // 1 onto 4: 2, 3, 4 close up
        EXPECT_EQ(d.settings.buttonSet.hotkeys[4], "Ctrl+Alt+1");
        EXPECT_EQ(d.settings.buttonSet.hotkeys[1], "Win+F5");
        ClickAt(d, Cell(d, 1));
        Click(d, kDelete);
        Click(d, kNew);
        EXPECT_EQ(Shown(d), 0);
        Press(d, CtrlAlt('N'));
        Click(d, kIdOk);
    });
    // Keys of buttons that no longer have a chord keep an empty value.
    EXPECT_EQ(Hotkeys(), "[Hotkeys]\r\nbutton01=\r\nbutton02=\r\nbutton03=Ctrl+Alt+1\r\n"
                         "button07=Ctrl+Alt+N\r\n");
}

TEST_F(HotkeyFieldTest, CancelAndAFileWithoutHotkeysLeaveTheFileAlone) {
    const std::string before = File();
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 0));
        Press(d, CtrlAlt('7'));
        Click(d, kIdCancel);
    });
    EXPECT_EQ(File(), before);

    desk.files.PutFile(kContestPath, kContestText);
    RunDialog([&](CConfigDlg& d) { Click(d, kIdOk); });
    EXPECT_EQ(Hotkeys(), "");
}

TEST_F(HotkeyFieldTest, OneChordForTwoButtonsIsRefused) {
    const std::string before = File();
    RunDialog([&](CConfigDlg& d) {
        ClickAt(d, Cell(d, 5));
        Press(d, CtrlAlt('1'));
        desk.journal.Clear();
        Click(d, kIdOk);
        const auto boxes = desk.journal.Texts({"messagebox"});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("\"F11 cq\" (button01) and \"F4 s&p\" (button05) have the same "
                                "hotkey, Ctrl+Alt+1"),
                  std::string::npos)
            << boxes[0];
        EXPECT_TRUE(desk.dialogHost.InModalLoop(d.Handle()));
    });
    EXPECT_EQ(File(), before);
}

TEST(ButtonDescription, TheTooltipNamesEachItemAndAButtonThatCannotWorkIsMarked) {
    CommandCatalogue catalogue;
    catalogue.functionKeys = {{73716, "F2"}};
    catalogue.menuCommands = {{195, "Entry/Add to Band Map"}};
    catalogue.macros = {{12, "Enter"}};
    struct Row {
        const char* commands;
        bool marked;
        const char* toolTip;
    };
    const Row rows[] = {
        {"[F2]{195}<12>", false,
         "[F2]{195}<12>\r\n[F2]: function key F2\r\n{195}: menu Entry/Add to Band Map\r\n"
         "<12>: macro Enter"},
        {"[73716]CQ", false, "[73716]CQ\r\n[73716]: function key F2\r\ntypes \"CQ\""},
        {"<99>", true,
         "<99>\r\n<99>: not in the catalogue\r\nWill not work as written: <99> is not a macro of "
         "the catalogue."},
        {"[F9]", true,
         "[F9]\r\n[F9]: not in the catalogue\r\nWill not work as written: [F9] is not a function "
         "key of the catalogue."},
        {"{195", true,
         "{195\r\n{195: menu Entry/Add to Band Map\r\nWill not work as written: {195 has no "
         "closing bracket."},
        {"a|b", true,
         "a|b\r\ntypes \"a|b\"\r\nWill not work as written: \"|\" cannot be part of a command "
         "string."},
        {"", false, "No command"},
    };
    for (const Row& row : rows) {
        const ButtonDescription description = DescribeButton(row.commands, catalogue, "");
        EXPECT_EQ(description.marked, row.marked) << row.commands;
        EXPECT_EQ(description.toolTip, row.toolTip) << row.commands;
    }
    EXPECT_EQ(DescribeButton("<12>", catalogue, "Ctrl+Alt+3").toolTip,
              "<12>\r\n<12>: macro Enter\r\nHotkey: Ctrl+Alt+3");
}

}  // namespace
}  // namespace quillo
