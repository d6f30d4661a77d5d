// A logger with four radios, a CW keyboard window, the RTTY windows of radios 0 and 1 and
// the boxes its commands open, ready for a macro; the journal reads like the macro table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ActiveRadio.h"
#include "engine/CommandContext.h"
#include "engine/Macros.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {

inline constexpr char kMacroContest[] = "C:\\Quillo\\Contest.ini";
inline constexpr char kMacroWritelogIni[] = "C:\\Windows\\writelog.ini";

// Journal lines as the simulated desktop writes them.
inline std::string Post(std::string_view to, std::string_view message, std::uint64_t wParam,
                        std::int64_t lParam) {
    return "post " + std::string(to) + " " + std::string(message) + " " +
           std::to_string(wParam) + " " + std::to_string(lParam);
}
inline std::string Command(std::uint64_t id) { return Post("main", "WM_COMMAND", id, 0); }
inline std::string Pause(int milliseconds) { return "sleep " + std::to_string(milliseconds); }
// The refresh notes the active radio it found, so a test sees what the macro counted.
inline std::string Refresh(int from) { return "refresh from " + std::to_string(from); }

struct MacroDesk {
    MacroDesk() {
        panel = scene.TopLevel("panel", "Quillo", {40, 40, 446, 165}, "#32770");
        LoggerWindows& w = record.windows;
        w.mainWindow = scene.Main();
        w.entryBar = scene.EntryBar(Dock::Main);
        for (int r = 0; r < 4; ++r) entries[r] = scene.Radio(r, "14025 FSK", r == 1);
        w.cwKeyboardWindow = scene.TopLevel("cw", "CW Keyboard", {}, kCwKeyboardClass);
        for (std::size_t r = 0; r < 2; ++r) {
            const std::string n = std::to_string(r);
            w.rttyriteWindows[r] = scene.TopLevel("rite" + n, "Radio " + n + " - Rttyrite", {});
            w.rttyKeyboardWindows[r] = scene.TopLevel("kbd" + n, kRttyKeyboardTitle, {});
            desk.windows.AddChild(w.rttyKeyboardWindows[r], "kbdedit" + n, kRttyKeyboardEditId,
                                  "", "Edit", {});
            w.rttyReceiverWindows[r] = scene.TopLevel("rx" + n, kRttyReceiverTitle, {});
            desk.windows.AddChild(w.rttyReceiverWindows[r], "afc" + n, kRttyAfcControlId, "AFC",
                                  "Button", {});
        }
        // The boxes open last, so they are the topmost windows of their titles.
        box = scene.TopLevel("box", "WriteLog", {});
        desk.windows.AddChild(box, "yes", 6, "&Yes", "Button", {});
        desk.windows.AddChild(box, "no", 7, "&No", "Button", {});
        spot = scene.TopLevel("spot", "Edit Packet Spot", {});
        desk.windows.AddChild(spot, "spotok", 1, "OK", "Button", {});
        wae = scene.TopLevel("wae", "WAE QTC", {});
        desk.windows.AddChild(wae, "qtcnumber", 1, "", "Edit", {});
        desk.windows.AddChild(wae, "qtcstop", 1003, "Stop", "Button", {});

        desk.files.AddFolder("D:\\Logs");
        desk.files.PutFile(kMacroWritelogIni, "[Recent File List]\r\nFile1=D:\\Logs\\cq.wl\r\n");
        desk.clipboard.text = "CQ TEST\r\n";
    }

    CommandContext Context() {
        return CommandContext{platform, record, ProfileFile{desk.profiles, kMacroContest},
                              panel, activeRadio, mode, firstKeyboardSend, [this] {
                                  desk.journal.Add(Refresh(activeRadio));
                                  return refreshedRadio;
                              },
                              {}};
    }
    // Runs a macro on a clear journal.
    int Run(std::string_view text) {
        desk.journal.Clear();
        return RunMacro(Context(), text);
    }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerScene scene{desk};
    LoggerRecord record;
    WindowHandle panel = 0;
    WindowHandle entries[4] = {};
    WindowHandle box = 0;
    WindowHandle spot = 0;
    WindowHandle wae = 0;
    std::int32_t activeRadio = 1;
    int mode = kModeRtty;
    int firstKeyboardSend = 1;
    int refreshedRadio = 2;  // what the logger shows once a macro has moved
};

}  // namespace quillo
