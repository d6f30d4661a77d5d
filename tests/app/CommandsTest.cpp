#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

// A panel beside a logger whose radio 1 (RTTY) has the focus.
class CommandsTest : public ::testing::Test, public PanelFixture {
protected:
    void SetUp() override {
        scene.Main();
        scene.EntryBar(Dock::Main);
        scene.Radio(0, "14025 CW", false);
        scene.Radio(1, "7025 FSK", true);
        for (int slot : {1, 0}) {  // bottom up, so that discovery finds them in slot order
            const std::string name = "kbd" + std::to_string(slot);
            const WindowHandle kbd = scene.TopLevel(name, kRttyKeyboardTitle, {});
            desk.windows.AddChild(kbd, name + ".edit", kRttyKeyboardEditId, "", "Edit", {});
        }
        WriteContest("[Locations]\nscratchpadA=1\nscratchpadB=1\n");
    }
    WindowHandle Control(int id) { return desk.windows.GetDlgItem(panel.Handle(), id); }
    std::string Text(int id) { return desk.windows.Find(Control(id))->text; }
    void Type(int id, const std::string& text) { desk.windows.SetWindowTextA(Control(id), text); }
    Lines Posts() { return desk.journal.Texts({"post", "messagebox"}); }

    LoggerScene scene{desk};
};

TEST_F(CommandsTest, PressesRunTheButtonsCommandStringSingleOrDoubleClicked) {
    RunPanel([&](CQuilloDlg&) {
        for (std::uint32_t notification : {kBnClicked, kBnDoubleClicked}) {
            desk.journal.Clear();
            desk.dialogHost.Click(Control(1100), notification);  // "[F10]"
            EXPECT_EQ(Posts(), (Lines{"post main WM_COMMAND 73724 0", "post main WM_COMMAND 103 0"}));
        }
        desk.journal.Clear();
        desk.dialogHost.Click(Control(1107));  // "{195}{101}"
        EXPECT_EQ(Posts(), (Lines{"post main WM_COMMAND 195 0", "post main WM_COMMAND 101 0",
                                  "post main WM_COMMAND 103 0"}));
    });
}

TEST_F(CommandsTest, IdsWithoutAButtonDoNothing) {
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        for (std::uint32_t id : {1108u, 1199u, 1200u}) {
            desk.windows.SendMessageA(p.Handle(), kWmCommand, MakeWParam(id, kBnClicked), 0);
        }
        EXPECT_TRUE(desk.journal.Texts({"post", "foreground", "sleep"}).empty());
    });
}

TEST_F(CommandsTest, EnterSendsPadAFromAnywhereAndEmptiesIt) {
    RunPanel([&](CQuilloDlg&) {
        Type(1098, "CQ TEST");
        Type(1096, "pad B");
        desk.journal.Clear();
        desk.dialogHost.Key(Control(1096), kVkReturn);
        Lines typed;
        for (const std::string& post : desk.journal.Texts({"post kbd1.edit WM_CHAR"})) {
            typed.push_back(post.substr(post.rfind("WM_CHAR")));
        }
        EXPECT_EQ(typed.size(), 7u);
        EXPECT_EQ(Text(1098), "");
        EXPECT_EQ(Text(1096), "pad B");
        EXPECT_TRUE(desk.dialogHost.InModalLoop(panel.Handle()));
    });
}

// The contest file's ReverseAB reaches the line: radio 1 has the focus, so the line is
// clear unless it is reversed.
TEST(CommandsAbPort, APressMarksTheActiveRadioOnTheAbPortAsReverseABSays) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        PanelFixture f;
        LoggerScene scene{f.desk};
        scene.Main();
        scene.EntryBar(Dock::Main);
        scene.Radio(0, "14025 CW", false);
        scene.Radio(1, "7025 FSK", true);
        f.desk.serial.AddPort("\\\\.\\COM5");
        f.WriteContest(std::string("[Locations]\nPortAB=COM5:\nReverseAB=") + (reverse ? "1" : "0") + "\n");
        f.RunPanel([&](CQuilloDlg& p) {
            const std::vector<bool>& dtr = f.desk.serial.Port("\\\\.\\COM5")->dtr;
            f.desk.dialogHost.Click(f.desk.windows.GetDlgItem(p.Handle(), kFirstButtonId));
            ASSERT_FALSE(dtr.empty());
            EXPECT_EQ(dtr.back(), reverse);
        });
    }
}

TEST_F(CommandsTest, PadsKeepTheirTextWithoutTheLoggerAndEmptyInPhoneMode) {
    RunPanel([&](CQuilloDlg& p) {
        desk.journal.Clear();
        desk.dialogHost.Click(Control(1099));  // empty pad A: refresh and discovery only
        EXPECT_FALSE(desk.journal.Texts({"foreground main"}).empty());
        EXPECT_TRUE(desk.journal.Texts({"post"}).empty());

        Type(1096, "73");
        const WindowHandle main = logger.windows.mainWindow;
        desk.windows.SetWindowTextA(main, "closed");
        desk.dialogHost.Click(Control(1097));
        EXPECT_EQ(Text(1096), "73");
        desk.windows.SetWindowTextA(main, "cq.wl - WriteLog");

        desk.windows.SetWindowTextA(desk.windows.GetDlgItem(logger.windows.entryBar, 1201),
                                    "7025 USB");
        desk.journal.Clear();
        desk.dialogHost.Click(Control(1097));
        EXPECT_EQ(p.operatingMode, 3);
        EXPECT_EQ(Text(1096), "");
        EXPECT_TRUE(desk.journal.Texts({"post"}).empty());
    });
}

TEST_F(CommandsTest, GesturesReachTheLogger) {
    RunPanel([&](CQuilloDlg& p) {
        EXPECT_EQ(p.activeRadio, 1);
        desk.journal.Clear();
        desk.dialogHost.Key(Control(1101), kVkEscape);
        desk.dialogHost.Deliver({p.Handle(), kWmNcLButtonDblClk, 2, 0});
        EXPECT_EQ(Posts(), (Lines{"post main WM_COMMAND 103 0", "post entry1 WM_KEYDOWN 13 0"}));
        EXPECT_TRUE(desk.dialogHost.InModalLoop(p.Handle()));

        desk.journal.Clear();
        desk.dialogHost.Deliver({p.Handle(), kWmParentNotify, kWmRButtonDown, 0});
        EXPECT_EQ(desk.journal.Texts({"default panel WM_PARENTNOTIFY", "post", "messagebox",
                                      "foreground", "sleep"}),
                  (Lines{"default panel WM_PARENTNOTIFY 516", "post kbd1.edit WM_KEYDOWN 27 0",
                         "post main WM_COMMAND 103 0"}));
    });
}

}  // namespace
}  // namespace quillo
