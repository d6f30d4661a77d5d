// A panel's command state over a logger scene: what a button press, a macro or a
// scratch pad acts with, with the real active-radio refresh.
#pragma once

#include <string>
#include <vector>

#include "engine/ActiveRadio.h"
#include "engine/CommandContext.h"
#include "engine/Discovery.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {

struct CommandFixture {
    // Radio 0 in CW and radio 1 in RTTY; `focused` chooses the active one (or none).
    explicit CommandFixture(int focused = 0, bool loggerRunning = true) {
        panel = desk.windows.AddTopLevel("panel", "Quillo", "#32770", {900, 800, 1306, 925});
        if (!loggerRunning) return;
        scene.Main();
        scene.EntryBar(Dock::Main);
        scene.Radio(0, "14025 CW", focused == 0);
        scene.Radio(1, "7025 FSK", focused == 1);
        scene.Radio(2, "21025 USB", focused == 2);
        cw = scene.TopLevel("cw", "CW Keyboard", {}, kCwKeyboardClass);
        // Created bottom up, so that discovery finds them in slot order.
        kbd1 = scene.TopLevel("kbd1", kRttyKeyboardTitle, {});
        desk.windows.AddChild(kbd1, "kbd1.edit", kRttyKeyboardEditId, "", "Edit", {});
        kbd = scene.TopLevel("kbd0", kRttyKeyboardTitle, {});
        desk.windows.AddChild(kbd, "kbd0.edit", kRttyKeyboardEditId, "", "Edit", {});
        // As the panel's start does: every window searched once.
        const CommandContext context = Context();
        FindLoggerWindows(platform, record.windows, kScanEverything, [&] { context.Refresh(); });
    }

    CommandContext Context() {
        return CommandContext{platform, record, ProfileFile{desk.profiles, "C:\\Quillo\\Quillo.ini"},
                              panel, activeRadio, operatingMode, firstKeyboardSend,
                              [this] {
                                  return UpdateActiveRadio(platform, record.windows, {},
                                                           {panel, &operatingMode});
                              },
                              {}};
    }

    // The journal's posts and boxes since the last Clear().
    std::vector<std::string> Posts() { return desk.journal.Texts({"post", "messagebox"}); }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerScene scene{desk};
    LoggerRecord record;
    WindowHandle panel = 0;
    WindowHandle cw = 0;
    WindowHandle kbd = 0;
    WindowHandle kbd1 = 0;
    std::int32_t activeRadio = 0;
    int operatingMode = 1;
    int firstKeyboardSend = 1;
};

}  // namespace quillo
