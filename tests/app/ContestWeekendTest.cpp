// A whole contest weekend on the virtual clock: 48 hours of polls every half second, with
// presses, scratch pads, hotkeys, the configuration dialog, a logger that restarts and a
// port whose device goes away and comes back. The desktop must hold as much at the end
// as at the start, and nothing once the panel is gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "resources/ControlIds.h"
#include "tests/app/PanelFixture.h"
#include "tests/engine/LoggerScene.h"

namespace quillo {
namespace {

using resources::config::kCommandWizard;
using resources::config::kFont;

constexpr std::uint64_t kMinute = 60 * 1000;
constexpr int kHours = 48;
// A press every two minutes; everything else happens at one of these steps.
constexpr int kStepsAnHour = 30;
constexpr char kPortB[] = "\\\\.\\COM4";
constexpr std::string_view kPortBTold =
    "messagebox Quillo - Port Unavailable: Can't open ISB Port B";
constexpr char kContest[] =
    "[Locations]\r\nPortA=COM3:\r\nPortB=COM4:\r\nPortAB=COM5:\r\nPollRate=500\r\n"
    "scratchpadA=1\r\nrightclick=1\r\n[Hotkeys]\r\nbutton00=Ctrl+Alt+1\r\n";

class ContestWeekendTest : public ::testing::Test {
protected:
    ContestWeekendTest() {
        for (const char* port : {"\\\\.\\COM3", kPortB, "\\\\.\\COM5"}) desk.serial.AddPort(port);
        desk.files.PutFile("C:\\Quillo\\Quillo.ini", kContest);
        StartLogger();
    }

    void StartLogger() {
        loggerMain = scene.Main();
        scene.EntryBar(Dock::Main);
        scene.Radio(0, "14025 CW", true);
        scene.Radio(1, "7025 FSK", false);
    }

    WindowHandle Control(WindowHandle parent, int id) {
        return desk.windows.GetDlgItem(parent, id);
    }
    void Click(WindowHandle parent, int id) { desk.dialogHost.Click(Control(parent, id)); }

    // The configuration dialog from the window menu: its preview painted, now and then a
    // button selected and the wizard opened, now and then a new font; closed by OK or
    // Cancel.
    void Configure(WindowHandle panel, int hour) {
        desk.dialogHost.OnModal(129, [this, hour](WindowHandle dialog) {
            if (hour % 3 == 0) {
                SelectFirstButton(desk, dialog);
                Click(dialog, kCommandWizard);  // the wizard is cancelled
            } else {
                desk.windows.RedrawWindow(dialog, kRdwInvalidate | kRdwUpdateNow);
            }
            if (hour % 4 == 0) {
                LogFont font;
                font.height = 14 + hour % 8;
                std::snprintf(font.faceName, sizeof font.faceName, "Arial");
                desk.dialogs.fontDialogAnswers.push_back(font);
                Click(dialog, kFont);
            }
            Click(dialog, hour % 2 == 0 ? kIdOk : kIdCancel);
        });
        desk.dialogHost.Deliver({panel, kWmSysCommand, kConfigurationCommand, 0});
    }

    // The things done at one step of an hour.
    void Step(CQuilloDlg& panel, int hour, int step) {
        const WindowHandle p = panel.Handle();
        Click(p, kFirstButtonId + (hour * kStepsAnHour + step) % 8);
        switch (step) {
            case 1:
                desk.windows.SetWindowTextA(Control(p, kScratchEditIds[0]), "TU 5NN 14");
                Click(p, kSendButtonIds[0]);
                break;
            case 2: desk.windows.TypeHotkey(kModControl | kModAlt, '1'); break;
            case 3: Configure(p, hour); break;
            // The right click reopens the ports: a port whose device has gone is told, and
            // comes back at a later one.
            case 4:
                if (hour % 6 == 5) desk.dialogHost.Deliver({p, kWmNcRButtonDown, kHtCaption, 0});
                break;
            case 5:
                if (hour % 16 == 8) desk.windows.DestroyWindow(loggerMain);
                break;
            case 20:
                if (hour % 16 == 8) StartLogger();
                break;
            default: break;
        }
        if (hour == 20 && step == 0) desk.serial.Port(kPortB)->gone = true;
        if (hour == 30 && step == 0) desk.serial.Port(kPortB)->gone = false;
    }

    // What the journal showed of the weekend, counted before it is let go: it keeps every
    // call by design.
    struct Tally {
        std::size_t polls = 0;
        std::size_t wizards = 0;
        std::size_t portBTold = 0;
    };
    void Count(Tally& tally) {
        for (const sim::JournalEntry& entry : desk.journal.Entries()) {
            const std::string_view text = entry.text;
            tally.polls += text == "timer panel 3" ? 1 : 0;
            tally.wizards += text == "dialog run wizard" ? 1 : 0;
            tally.portBTold += text.starts_with(kPortBTold) ? 1 : 0;
        }
        desk.journal.Clear();
    }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerScene scene{desk};
    WindowHandle loggerMain = 0;
    LoggerRecord logger;
};

TEST_F(ContestWeekendTest, FortyEightHoursLeaveTheDesktopAsTheyFoundIt) {
    const sim::LiveObjects withoutPanel = desk.Live();
    sim::LiveObjects start;
    sim::LiveObjects end;
    Tally tally;
    {
        CQuilloDlg panel(platform, logger);
        desk.dialogHost.OnModal(102, [&](WindowHandle) {
            start = desk.Live();
            for (int hour = 0; hour < kHours; ++hour) {
                for (int step = 0; step < kStepsAnHour; ++step) {
                    Step(panel, hour, step);
                    desk.windows.RunFor(2 * kMinute);
                    Count(tally);
                }
            }
            end = desk.Live();
        });
        panel.DoModal();
    }
    // The figures beside the test's name in the log, for whoever follows them over time.
    std::cout << "weekend: " << tally.polls << " polls; live at start: " << start
              << "; at the end: " << end << "; panel gone: " << desk.Live() << "\n";
    // A poll every half second of the 48 hours.
    EXPECT_GE(tally.polls, 2u * 3600 * kHours);
    EXPECT_EQ(tally.wizards, 16u);   // hours 0, 3, ... 45
    EXPECT_EQ(tally.portBTold, 2u);  // the right clicks of hours 23 and 29
    EXPECT_EQ(end, start);
    EXPECT_EQ(desk.Live(), withoutPanel);
}

}  // namespace
}  // namespace quillo
