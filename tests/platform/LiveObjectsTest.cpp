// The simulated desktop's count of what is held: each kind rises when one is taken through
// the platform and left, and falls back when it is given back, so a leak shows.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Win32Constants.h"
#include "platform/sim/SimDesktop.h"

namespace quillo::sim {
namespace {

constexpr char kPort[] = "\\\\.\\COM3";

// Takes one object through the platform and gives back how to return it.
using Take = std::function<std::function<void()>(const Platform&, WindowHandle window)>;

struct HeldRow {
    const char* what;
    std::size_t LiveObjects::*count;
    Take take;
};

TEST(LiveObjects, EachKindCountsWhatIsTakenUntilItIsGivenBack) {
    const HeldRow rows[] = {
        {"font", &LiveObjects::fonts,
         [](const Platform& p, WindowHandle) {
             const FontHandle font = p.graphics.CreateFontIndirectA(LogFont{});
             return [&p, font] { p.graphics.DeleteObject(font); };
         }},
        {"brush", &LiveObjects::brushes,
         [](const Platform& p, WindowHandle) {
             const GdiObject brush = p.graphics.CreateSolidBrush(0xFFFFFF);
             return [&p, brush] { p.graphics.DeleteObject(brush); };
         }},
        {"screen DC", &LiveObjects::screenDCs,
         [](const Platform& p, WindowHandle) {
             const DeviceContext dc = p.graphics.GetScreenDC();
             return [&p, dc] { p.graphics.ReleaseScreenDC(dc); };
         }},
        {"paint DC", &LiveObjects::paintDCs,
         [](const Platform& p, WindowHandle window) {
             p.dialogHost.BeginPaint(window);
             return [&p, window] { p.dialogHost.EndPaint(window); };
         }},
        {"timer", &LiveObjects::timers,
         [](const Platform& p, WindowHandle window) {
             p.windows.SetTimer(window, 3, 500);
             return [&p, window] { p.windows.KillTimer(window, 3); };
         }},
        {"serial port", &LiveObjects::serialPorts,
         [](const Platform& p, WindowHandle) {
             const SerialHandle port = p.serial.CreateFileA(kPort);
             return [&p, port] { p.serial.CloseHandle(port); };
         }},
        {"clipboard", &LiveObjects::clipboards,
         [](const Platform& p, WindowHandle window) {
             p.clipboard.OpenClipboard(window);
             return [&p] { p.clipboard.CloseClipboard(); };
         }},
        {"hotkey", &LiveObjects::hotkeys,
         [](const Platform& p, WindowHandle window) {
             p.windows.RegisterHotKey(window, 1, kModControl | kModAlt, '1');
             return [&p, window] { p.windows.UnregisterHotKey(window, 1); };
         }},
        {"window", &LiveObjects::windows,
         [](const Platform& p, WindowHandle window) {
             const WindowHandle edit = p.windows.CreateControl("EDIT", "", 0, {}, window, 1000);
             return [&p, edit] { p.windows.DestroyWindow(edit); };
         }},
    };
    for (const HeldRow& row : rows) {
        SCOPED_TRACE(row.what);
        SimDesktop desk;
        const Platform platform = desk.platform();
        desk.serial.AddPort(kPort);
        const WindowHandle window = desk.windows.AddTopLevel("w", "W", "#32770", {});
        const LiveObjects before = desk.Live();

        const std::function<void()> giveBack = row.take(platform, window);
        LiveObjects held = before;
        ++(held.*row.count);
        EXPECT_EQ(desk.Live(), held);
        giveBack();
        EXPECT_EQ(desk.Live(), before);
        // A second give-back finds nothing to return and must not hide a later leak.
        giveBack();
        EXPECT_EQ(desk.Live(), before);
    }
}

TEST(LiveObjects, ADestroyedWindowTakesItsChildrenTimersAndHotkeysAlong) {
    SimDesktop desk;
    const LiveObjects before = desk.Live();
    const WindowHandle window = desk.windows.AddTopLevel("w", "W", "#32770", {});
    desk.windows.CreateControl("BUTTON", "OK", 0, {}, window, 1);
    desk.windows.SetTimer(window, 3, 500);
    desk.windows.RegisterHotKey(window, 1, kModControl | kModAlt, '1');
    desk.windows.CreateToolTip(window);
    desk.windows.DestroyWindow(window);
    EXPECT_EQ(desk.Live(), before);
}

}  // namespace
}  // namespace quillo::sim
