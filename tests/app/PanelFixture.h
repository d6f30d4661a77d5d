// A panel on the simulated desktop: the test scripts what happens while it runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/QuilloDlg.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {

inline constexpr char kSettingsFile[] = "C:\\Quillo\\Quillo.ini";

class PanelFixture {
public:
    // The settings file is also the contest file, as on a first start.
    void WriteContest(const std::string& bytes) { desk.files.PutFile(kSettingsFile, bytes); }

    // Runs the panel's modal loop; `whileRunning` acts and checks before it closes.
    int RunPanel(const std::function<void(CQuilloDlg& panel)>& whileRunning = {}) {
        desk.dialogHost.OnModal(102, [&](WindowHandle) {
            if (whileRunning) whileRunning(panel);
        });
        return panel.DoModal();
    }

    Rect Client() {
        Rect rect;
        desk.windows.GetClientRect(panel.Handle(), &rect);
        return rect;
    }
    Rect Window() {
        Rect rect;
        desk.windows.GetWindowRect(panel.Handle(), &rect);
        return rect;
    }
    // The panel's children with button ids, in creation order.
    std::vector<const sim::SimWindow*> ButtonWindows() {
        std::vector<const sim::SimWindow*> found;
        for (int id = kFirstButtonId; id <= kLastButtonId; ++id) {
            if (const WindowHandle w = desk.windows.GetDlgItem(panel.Handle(), id)) {
                found.push_back(desk.windows.Find(w));
            }
        }
        return found;
    }

    sim::SimDesktop desk;
    Platform platform = desk.platform();
    LoggerRecord logger;
    CQuilloDlg panel{platform, logger};
};

}  // namespace quillo
