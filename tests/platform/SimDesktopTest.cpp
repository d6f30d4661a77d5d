#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

std::string Title(SimDesktop& desk, WindowHandle window, int size) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '#');
    const int count = desk.windows.GetWindowTextA(window, buffer.data(), size);
    EXPECT_EQ(buffer[static_cast<std::size_t>(count)], '\0');
    return std::string(buffer.data(), static_cast<std::size_t>(count));
}

TEST(SimWindowSystem, TextReadsAreBoundedByTheCallersBuffer) {
    SimDesktop desk;
    const WindowHandle w = desk.windows.AddTopLevel("log", "cq.wl - WriteLog", "Afx", {});
    EXPECT_EQ(Title(desk, w, 128), "cq.wl - WriteLog");
    EXPECT_EQ(Title(desk, w, 6), "cq.wl");
    EXPECT_EQ(Title(desk, w, 1), "");
    EXPECT_EQ(desk.windows.GetWindowTextA(w, nullptr, 0), 0);
    EXPECT_EQ(Title(desk, 0xDEAD, 16), "");
}

TEST(SimWindowSystem, ZOrderKeepsTopmostWindowsInFront) {
    SimDesktop desk;
    auto& ws = desk.windows;
    const WindowHandle a = ws.AddTopLevel("a", "A", "", {});
    const WindowHandle b = ws.AddTopLevel("b", "B", "", {});
    const WindowHandle panel = ws.AddTopLevel("panel", "Quillo", "", {});
    EXPECT_EQ(ws.ZOrder(), (std::vector<WindowHandle>{panel, b, a}));

    ws.SetWindowPos(panel, kHwndTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    ws.SetForegroundWindow(a);  // the logger comes forward, but stays under the panel
    EXPECT_EQ(ws.ZOrder(), (std::vector<WindowHandle>{panel, a, b}));
    EXPECT_EQ(ws.GetForegroundWindow(), a);

    ws.SetWindowPos(panel, kHwndNoTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    ws.SetWindowPos(panel, kHwndBottom, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    EXPECT_EQ(ws.ZOrder(), (std::vector<WindowHandle>{a, b, panel}));
    EXPECT_EQ(desk.journal.Texts({"zorder", "foreground"}),
              (std::vector<std::string>{"zorder panel topmost", "foreground a",
                                        "zorder panel notopmost", "zorder panel bottom"}));
}

// SetForegroundWindow as Windows documents it: the program under test may move the
// foreground only when it is in front, nothing is, or it got the last input; otherwise the
// target's taskbar button flashes. Wine lets every call through.
TEST(SimWindowSystem, TheForegroundLockLetsThroughOnlyWhatWindowsDoes) {
    enum class Before { Nothing, OwnWindow, OtherProgram, OtherProgramAfterOurHotkey };
    struct Case {
        Before before;
        bool wine;
        bool moved;
    };
    const Case cases[] = {
        {Before::Nothing, false, true},       {Before::OwnWindow, false, true},
        {Before::OtherProgram, false, false}, {Before::OtherProgramAfterOurHotkey, false, true},
        {Before::OtherProgram, true, true},
    };
    for (const Case& c : cases) {
        SimDesktop desk;
        auto& ws = desk.windows;
        const WindowHandle panel = ws.AddTopLevel("panel", "Quillo", "", {});
        const WindowHandle logger = ws.AddTopLevel("logger", "cq.wl - WriteLog", "", {});
        const WindowHandle editor = ws.AddTopLevel("editor", "Notepad", "", {});
        ws.Find(logger)->process = 2;
        ws.Find(editor)->process = 3;
        ws.foregroundLock.enforced = !c.wine;
        ws.RegisterHotKey(panel, 1, kModAlt, 'Q');
        ws.Find(panel)->procedure = [](MessageId, WParam, LParam) -> LResult { return 0; };
        if (c.before == Before::OwnWindow) ws.UserInput(panel);
        if (c.before >= Before::OtherProgram) ws.UserInput(editor);
        if (c.before == Before::OtherProgramAfterOurHotkey) ws.TypeHotkey(kModAlt, 'Q');
        const WindowHandle was = ws.GetForegroundWindow();
        desk.journal.Clear();
        const int row = static_cast<int>(c.before) * 10 + (c.wine ? 1 : 0);
        EXPECT_EQ(ws.SetForegroundWindow(logger), c.moved) << row;
        EXPECT_EQ(ws.GetForegroundWindow(), c.moved ? logger : was) << row;
        EXPECT_EQ(desk.journal.Texts({"flash"}),
                  c.moved ? std::vector<std::string>{} : std::vector<std::string>{"flash logger"})
            << row;
    }
}

TEST(SimWindowSystem, ChildRectanglesAreReportedInScreenCoordinates) {
    SimDesktop desk;
    auto& ws = desk.windows;
    const WindowHandle panel = ws.AddTopLevel("panel", "Quillo", "", {40, 40, 246, 165});
    ws.Find(panel)->frame = {3, 22, 3, 3};
    const WindowHandle button =
        ws.CreateControl("BUTTON", "F2", kWsChild | kWsVisible, {100, 50, 200, 100}, panel, 1101);
    Rect rect;
    ASSERT_TRUE(ws.GetWindowRect(button, &rect));
    EXPECT_EQ(rect, (Rect{143, 112, 243, 162}));
    ASSERT_TRUE(ws.GetClientRect(panel, &rect));
    EXPECT_EQ(rect, (Rect{0, 0, 200, 100}));
    EXPECT_EQ(ws.GetDlgItem(panel, 1101), button);
    EXPECT_EQ(ws.GetDlgItem(panel, 1102), 0u);
    EXPECT_EQ(ws.GetDlgItem(0, 1101), 0u);

    ws.DestroyWindow(panel);
    EXPECT_EQ(ws.Find(button), nullptr);
}

TEST(SimWindowSystem, TimersFireOnTheVirtualClockOnlyWhenTheTestRunsIt) {
    SimDesktop desk;
    auto& ws = desk.windows;
    const WindowHandle panel = ws.AddTopLevel("panel", "Quillo", "", {});
    std::vector<std::uint64_t> ticks;
    ws.Find(panel)->procedure = [&](MessageId message, WParam id, LParam) -> LResult {
        if (message == kWmTimer && id == 3) ticks.push_back(desk.clock.Now());
        return 0;
    };
    ws.SetTimer(panel, 3, 500);
    desk.system.Sleep(2000);  // a sleeping thread dispatches nothing
    EXPECT_TRUE(ticks.empty());
    ws.RunFor(1100);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{2000, 2500, 3000}));
    ws.KillTimer(panel, 3);
    ws.RunFor(5000);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(desk.clock.Now(), 8100u);
}

TEST(SimWindowSystem, SystemMenuStartsWithTheStandardItems) {
    SimDesktop desk;
    auto& ws = desk.windows;
    const WindowHandle panel = ws.AddTopLevel("panel", "Quillo", "", {});
    const MenuHandle menu = ws.GetSystemMenu(panel, false);
    ASSERT_NE(menu, 0u);
    EXPECT_EQ(ws.GetSystemMenu(panel, false), menu);
    ws.AppendMenuA(menu, kMfSeparator, 0, "");
    ws.AppendMenuA(menu, kMfString, 16, "&About Quillo...");
    ws.InsertMenuA(menu, 1, kMfByPosition | kMfString, 1002, "Configuration");
    std::vector<std::string> texts;
    for (const MenuItem& item : *ws.Menu(menu)) texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"&Restore", "Configuration", "&Move", "&Size",
                                               "Mi&nimize", "Ma&ximize", "", "&Close\tAlt+F4",
                                               "", "&About Quillo..."}));
}

TEST(SimSerialPorts, RecordSettingsBytesAndDtrAndCanFailToOpen) {
    SimDesktop desk;
    desk.serial.AddPort("\\\\.\\COM3");
    desk.serial.AddPort("\\\\.\\COM7").failOpen = true;

    EXPECT_EQ(desk.serial.CreateFileA("\\\\.\\COM7"), kInvalidSerial);
    EXPECT_EQ(desk.serial.GetLastError(), 5u);
    EXPECT_EQ(desk.serial.CreateFileA("\\\\.\\COM9"), kInvalidSerial);
    EXPECT_EQ(desk.serial.GetLastError(), 2u);

    const SerialHandle port = desk.serial.CreateFileA("\\\\.\\COM3");
    ASSERT_NE(port, kInvalidSerial);
    CommState state;
    ASSERT_TRUE(desk.serial.GetCommState(port, &state));
    state.baudRate = 9600;
    desk.serial.SetCommState(port, state);
    EXPECT_FALSE(desk.serial.Port("\\\\.\\COM3")->timeouts.has_value());
    desk.serial.SetCommTimeouts(port, {0, 0, 0, 2, 200});
    const unsigned char frame[] = {0xFE, 0xFE, 0x00, 0x56, 0xFD};
    std::size_t written = 0;
    EXPECT_TRUE(desk.serial.WriteFile(port, frame, sizeof frame, &written));
    EXPECT_EQ(written, sizeof frame);
    desk.serial.EscapeCommFunction(port, kSetDtr);
    desk.serial.EscapeCommFunction(port, kClrDtr);
    EXPECT_TRUE(desk.serial.CloseHandle(port));
    EXPECT_FALSE(desk.serial.WriteFile(port, frame, sizeof frame, &written));

    const SimPort& com3 = *desk.serial.Port("\\\\.\\COM3");
    EXPECT_EQ(com3.state.baudRate, 9600u);
    EXPECT_EQ(com3.timeouts, (CommTimeouts{0, 0, 0, 2, 200}));
    EXPECT_EQ(com3.written, std::string("\xFE\xFE\x00\x56\xFD", 5));
    EXPECT_EQ(com3.dtr, (std::vector<bool>{true, false}));
    EXPECT_EQ(com3.openCount, 0);
    EXPECT_EQ(desk.journal.Texts({"serial write"}),
              std::vector<std::string>{"serial write \\\\.\\COM3 FE FE 00 56 FD"});
}

TEST(SimSerialPorts, APortWhoseDeviceWentAwayFailsUntilItComesBack) {
    SimDesktop desk;
    SimPort& com3 = desk.serial.AddPort("\\\\.\\COM3");
    const SerialHandle port = desk.serial.CreateFileA("\\\\.\\COM3");
    com3.gone = true;
    const unsigned char frame[] = {0xFE, 0xFD};
    std::size_t written = 1;
    EXPECT_FALSE(desk.serial.WriteFile(port, frame, sizeof frame, &written));
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(desk.serial.GetLastError(), 22u);
    EXPECT_FALSE(desk.serial.EscapeCommFunction(port, kSetDtr));
    EXPECT_EQ(desk.serial.CreateFileA("\\\\.\\COM3"), kInvalidSerial);
    EXPECT_EQ(desk.serial.GetLastError(), 2u);
    // The handle still has to be given back, and it can be.
    EXPECT_TRUE(desk.serial.CloseHandle(port));
    EXPECT_EQ(com3.openCount, 0);

    com3.gone = false;
    const SerialHandle again = desk.serial.CreateFileA("\\\\.\\COM3");
    EXPECT_TRUE(desk.serial.WriteFile(again, frame, sizeof frame, &written));
    EXPECT_EQ(com3.written, "\xFE\xFD");
}

TEST(SimSystemServices, SleepAdvancesTheClockAndTheUtcTime) {
    SimDesktop desk;
    desk.system.Sleep(50);
    desk.system.Sleep(86400000 - 50 + 10 * 3600000);  // to the next day, 10 hours on
    const SystemTime t = desk.system.GetSystemTime();
    EXPECT_EQ((std::vector<int>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::vector<int>{2024, 3, 7, 0, 7, 9}));
    EXPECT_EQ(desk.journal.Entries().back().time, 50u);
}

TEST(SimFileSystem, WritesNeedAnExistingFolderAndAWritableFile) {
    SimDesktop desk;
    EXPECT_TRUE(desk.system.WriteWholeFile("c:\\quillo\\a.txt", "one"));
    EXPECT_EQ(desk.files.Read("C:\\QUILLO\\A.TXT"), "one");
    EXPECT_FALSE(desk.system.WriteWholeFile("C:\\Missing\\a.txt", "two"));
    desk.files.SetReadOnly("C:\\Quillo\\a.txt", true);
    EXPECT_FALSE(desk.system.WriteWholeFile("C:\\Quillo\\a.txt", "three"));
    EXPECT_EQ(desk.files.Read("C:\\Quillo\\a.txt"), "one");
    EXPECT_EQ(desk.journal.Texts({"file"}),
              (std::vector<std::string>{"file write c:\\quillo\\a.txt",
                                        "file write failed C:\\Missing\\a.txt",
                                        "file write failed C:\\Quillo\\a.txt"}));
}

TEST(SimClipboard, OnlyAnOpenClipboardGivesItsText) {
    SimDesktop desk;
    desk.clipboard.text = "CQ CQ";
    EXPECT_FALSE(desk.clipboard.GetClipboardText().has_value());
    EXPECT_TRUE(desk.clipboard.OpenClipboard(1));
    EXPECT_FALSE(desk.clipboard.OpenClipboard(2));
    EXPECT_EQ(desk.clipboard.GetClipboardText(), "CQ CQ");
    EXPECT_TRUE(desk.clipboard.CloseClipboard());
    EXPECT_FALSE(desk.clipboard.IsOpen());
}

}  // namespace
}  // namespace quillo::sim
