// The panel's hotkeys and tooltips on the simulated desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/Hotkeys.h"
#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

constexpr char kButtons[] =
    "[Button Map]\r\nButton00=[F10]|F10\r\nButton01=[F11]|F11\r\nButton02=[F3]|F3\r\n"
    "Button03={195}{101}|Map\r\n";

class HotkeyTest : public ::testing::Test, public PanelFixture {
protected:
    Lines Registrations() { return desk.journal.Texts({"hotkey"}); }
    Lines Boxes() { return desk.journal.Texts({"messagebox"}); }
};

TEST_F(HotkeyTest, ChordsAreRegisteredOnLoadAndReleasedOnReloadAndClose) {
    WriteContest(std::string(kButtons) + "[Hotkeys]\r\nbutton03=ctrl+alt+3\r\nbutton01=Alt+Num 1\r\n");
    RunPanel([&](CQuilloDlg& p) {
        // MOD_NOREPEAT: a chord held down presses its button once.
        EXPECT_EQ(Registrations(), (Lines{"hotkey register panel 2 1 97", "hotkey register panel 4 3 51"}));
        EXPECT_EQ(p.buttonHotkeys[3], "Ctrl+Alt+3");
        EXPECT_EQ(desk.windows.Hotkeys().size(), 2u);
        EXPECT_EQ(desk.windows.Hotkeys()[0].modifiers, kModAlt | kModNoRepeat);
        desk.journal.Clear();
        p.LoadButtons();
        EXPECT_EQ(Registrations(), (Lines{"hotkey unregister panel 2", "hotkey unregister panel 4",
                                          "hotkey register panel 2 1 97", "hotkey register panel 4 3 51"}));
        desk.journal.Clear();
    });
    EXPECT_EQ(Registrations(), (Lines{"hotkey unregister panel 2", "hotkey unregister panel 4"}));
    EXPECT_TRUE(desk.windows.Hotkeys().empty());
}

TEST_F(HotkeyTest, AFileWithoutHotkeysRegistersNone) {
    WriteContest(kButtons);
    RunPanel([&](CQuilloDlg&) { EXPECT_TRUE(Registrations().empty()); });
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HotkeyTest, AHotkeyPressesItsButtonExactlyAsAClickDoes) {
    WriteContest(std::string(kButtons) + "[Hotkeys]\r\nbutton03=Ctrl+Alt+3\r\n");
    LoggerScene scene(desk);
    scene.Main();
    scene.EntryBar(Dock::Main);
    scene.Radio(0, "14025 CW", true);
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        desk.dialogHost.Click(desk.windows.GetDlgItem(p.Handle(), 1103));
        const Lines clicked = desk.journal.Texts();
        desk.journal.Clear();
        ASSERT_TRUE(desk.windows.TypeHotkey(kModControl | kModAlt, '3'));
        Lines typed = desk.journal.Texts();
        // The click arrives as the button's own WM_COMMAND first; the rest is the same.
        ASSERT_FALSE(clicked.empty());
        EXPECT_EQ(Lines(clicked.begin() + 1, clicked.end()), typed);
        EXPECT_NE(std::find(typed.begin(), typed.end(), "post main WM_COMMAND 195 0"), typed.end());
    });
}

TEST_F(HotkeyTest, AChordThatCannotBeSetIsToldOnceAndTheButtonStillWorks) {
    WriteContest(std::string(kButtons) +
                 "[Hotkeys]\r\nbutton00=Ctrl+Alt+1\r\nbutton01=Ctrl+Banana\r\nbutton02=ctrl+alt+1\r\n"
                 "button03=Ctrl+Alt+3\r\n");
    desk.windows.hotkeysHeldElsewhere.push_back({kModControl | kModAlt, '3'});
    RunPanel([&](CQuilloDlg& p) {
        EXPECT_EQ(Boxes(), (Lines{"messagebox Quillo - Hotkeys: These buttons still work with the "
                                  "mouse, but not by their hotkeys:\r\n"
                                  "\r\nbutton01 \"Ctrl+Banana\": \"Banana\" is not a key Quillo knows"
                                  "\r\nbutton02 \"ctrl+alt+1\": an earlier button has the same chord"
                                  "\r\nbutton03 \"Ctrl+Alt+3\": another program holds this chord"}));
        EXPECT_EQ(desk.dialogs.messageBoxStyles, std::vector<std::uint32_t>{kMbOk | kMbIconExclamation});
        EXPECT_EQ(p.buttonHotkeys[0], "Ctrl+Alt+1");
        EXPECT_EQ(p.buttonHotkeys[3], "");
        desk.journal.Clear();
        p.LoadButtons();  // the same problems: nothing new to tell
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(desk.windows.Hotkeys().size(), 1u);
    });
}

TEST_F(HotkeyTest, EachButtonSaysWhatItDoesAndACommandThatCannotWorkIsMarked) {
    WriteContest("[Button Map]\r\nButton00=[F2]{195}CQ<12>|ok\r\nButton01=<999>|bad\r\n"
                 "[Hotkeys]\r\nbutton00=Ctrl+Alt+2\r\n");
    RunPanel([&](CQuilloDlg& p) {
        const sim::SimWindow* toolTip = nullptr;
        for (const WindowHandle w : desk.windows.ZOrder()) {
            if (desk.windows.Find(w)->className == "tooltips_class32") toolTip = desk.windows.Find(w);
        }
        ASSERT_NE(toolTip, nullptr);
        const WindowHandle ok = p.buttons[0].Handle();
        EXPECT_EQ(toolTip->toolTexts.at(ok),
                  "[F2]{195}CQ<12>\r\n[F2]: function key F2\r\n{195}: menu Entry/Add to Band Map"
                  "\r\ntypes \"CQ\"\r\n<12>: macro Enter\r\nHotkey: Ctrl+Alt+2");
        EXPECT_FALSE(p.buttons[0].marked);
        EXPECT_TRUE(p.buttons[1].marked);
        EXPECT_NE(toolTip->toolTexts.at(p.buttons[1].Handle()).find("Will not work as written"),
                  std::string::npos);
        // The mark is drawn in a corner, clear of the centred label.
        desk.journal.Clear();
        DrawItemInfo item{1101, p.buttons[1].Handle(), 0x77, {0, 0, 100, 50}, 0};
        desk.windows.SendMessageA(p.Handle(), kWmDrawItem, 1101, reinterpret_cast<LParam>(&item));
        EXPECT_EQ(desk.journal.Texts({"draw fill"}), (Lines{"draw fill 3 3 9 9 0000FF"}));
        // At 150 % it is the same mark in the monitor's pixels.
        desk.windows.ChangeMonitorScale(0, 144);
        desk.journal.Clear();
        desk.windows.SendMessageA(p.Handle(), kWmDrawItem, 1101, reinterpret_cast<LParam>(&item));
        EXPECT_EQ(desk.journal.Texts({"draw fill"}), (Lines{"draw fill 5 5 14 14 0000FF"}));
    });
}

}  // namespace
}  // namespace quillo
