// The panel beside a logger on a desktop where, as on Windows, a program may take the
// foreground only when it is in front or got the last input: the poll, a press and a
// hotkey, whoever has the keyboard.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

enum class Owner { Logger, ScratchPad, OtherProgram };
enum class Trigger { Poll, Press, Hotkey };

constexpr std::uint32_t kOtherProcess = 3;
const std::string kF10 = "post main WM_COMMAND 73724 0";
const std::string kGotoQso = "post main WM_COMMAND 103 0";

struct ForegroundDesk : PanelFixture {
    // A logger with radio 1 focused, a text editor, and a panel that polls port A.
    ForegroundDesk() {
        scene.Main();
        scene.EntryBar(Dock::Main);
        entries[0] = scene.Radio(0, "14025 CW", false);
        entries[1] = scene.Radio(1, "7025 FSK", true);
        editor = desk.windows.AddTopLevel("editor", "notes.txt - Notepad", "Notepad", {});
        desk.windows.Find(editor)->process = kOtherProcess;
        desk.serial.AddPort("\\\\.\\COM3");
        WriteContest("[Locations]\r\nPortA=COM3:\r\nPollRate=1000\r\nscratchpadA=1\r\n"
                     "[Hotkeys]\r\nbutton00=Ctrl+Alt+1\r\n");
    }

    void GiveKeyboardTo(Owner owner, CQuilloDlg& dlg) {
        switch (owner) {
            case Owner::Logger: desk.windows.UserInput(entries[1]); break;
            case Owner::ScratchPad:
                desk.dialogHost.Type(desk.windows.GetDlgItem(dlg.Handle(), kScratchEditIds[0]), "59");
                break;
            case Owner::OtherProgram: desk.windows.UserInput(editor); break;
        }
    }

    void Fire(Trigger trigger, CQuilloDlg& dlg) {
        switch (trigger) {
            case Trigger::Poll: desk.windows.RunFor(1000); break;
            case Trigger::Press:
                desk.dialogHost.Click(desk.windows.GetDlgItem(dlg.Handle(), kFirstButtonId));
                break;
            case Trigger::Hotkey: desk.windows.TypeHotkey(kModControl | kModAlt, '1'); break;
        }
    }

    // What reached the logger since the journal was cleared: its messages, and "keyboard"
    // where it took the foreground from another program.
    Lines LoggerReceived(WindowHandle before) {
        Lines received;
        bool loggerInFront = desk.windows.GetWindowThreadProcessId(before) == LoggerScene::kProcess;
        const Lines calls = desk.journal.Texts({"foreground", "flash", "post main"});
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].starts_with("post")) {
                received.push_back(calls[i]);
                continue;
            }
            if (!calls[i].starts_with("foreground")) continue;
            const bool refused = i + 1 < calls.size() && calls[i + 1].starts_with("flash");
            const bool toLogger = calls[i] == "foreground main";
            if (!refused && toLogger && !loggerInFront) received.push_back("keyboard");
            if (!refused) loggerInFront = toLogger;
        }
        return received;
    }

    LoggerScene scene{desk};
    std::array<WindowHandle, 2> entries{};
    WindowHandle editor = 0;
};

TEST(Foreground, NothingTakesTheKeyboardButWhatTheOperatorAsksFor) {
    struct Case {
        Owner owner;
        Trigger trigger;
        const char* inFront;  // afterwards
        Lines flashes;
        Lines loggerReceived;
        const char* title;    // the logger's focus has moved to radio 0 meanwhile
    };
    const Lines press = {"keyboard", kF10, kGotoQso};
    const Case cases[] = {
        {Owner::Logger, Trigger::Poll, "main", {}, {}, "14025 CW"},
        {Owner::Logger, Trigger::Press, "main", {}, {kF10, kGotoQso}, "14025 CW"},
        {Owner::Logger, Trigger::Hotkey, "main", {}, {kF10, kGotoQso}, "14025 CW"},
        {Owner::ScratchPad, Trigger::Poll, "panel", {}, {}, "7025 FSK"},
        {Owner::ScratchPad, Trigger::Press, "main", {}, press, "14025 CW"},
        {Owner::ScratchPad, Trigger::Hotkey, "main", {}, press, "14025 CW"},
        {Owner::OtherProgram, Trigger::Poll, "editor", {}, {}, "7025 FSK"},
        {Owner::OtherProgram, Trigger::Press, "main", {}, press, "14025 CW"},
        {Owner::OtherProgram, Trigger::Hotkey, "main", {}, press, "14025 CW"},
    };
    for (const Case& c : cases) {
        ForegroundDesk f;
        f.RunPanel([&](CQuilloDlg& panel) {
            EXPECT_EQ(f.desk.windows.Find(panel.Handle())->text, "7025 FSK");
            f.GiveKeyboardTo(c.owner, panel);
            f.scene.SetFocused(f.entries[1], false);
            f.scene.SetFocused(f.entries[0], true);
            const WindowHandle before = f.desk.windows.GetForegroundWindow();
            f.desk.journal.Clear();
            f.Fire(c.trigger, panel);
            const std::string row = std::to_string(static_cast<int>(c.owner)) + " x " +
                                    std::to_string(static_cast<int>(c.trigger));
            EXPECT_EQ(f.desk.windows.Find(f.desk.windows.GetForegroundWindow())->name, c.inFront) << row;
            EXPECT_EQ(f.desk.journal.Texts({"flash"}), c.flashes) << row;
            EXPECT_EQ(f.LoggerReceived(before), c.loggerReceived) << row;
            EXPECT_EQ(f.desk.windows.Find(panel.Handle())->text, c.title) << row;
            // Whoever is in front, the radio's frequency goes out.
            EXPECT_FALSE(f.desk.journal.Texts({"serial write"}).empty()) << row;
        });
    }
}

// A press hands the keyboard to the logger while the panel still has the last input, so
// Windows would let the panel take it back: a change of scale, which moves the panel, must
// not.
TEST(Foreground, AChangeOfScaleAfterAPressLeavesTheLoggerInFront) {
    ForegroundDesk f;
    f.RunPanel([&](CQuilloDlg& panel) {
        f.Fire(Trigger::Press, panel);
        ASSERT_EQ(f.desk.windows.Find(f.desk.windows.GetForegroundWindow())->name, "main");
        f.desk.windows.ChangeMonitorScale(0, 144);
        ASSERT_EQ(f.desk.windows.GetDpiForWindow(panel.Handle()), 144u);
        EXPECT_EQ(f.desk.windows.Find(f.desk.windows.GetForegroundWindow())->name, "main");
    });
}

}  // namespace
}  // namespace quillo
