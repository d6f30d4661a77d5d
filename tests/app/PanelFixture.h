// A panel on the simulated desktop: the test scripts what happens while it runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/QuilloDlg.h"
#include "platform/sim/SimDesktop.h"

namespace quillo {

inline constexpr char kSettingsFile[] = "C:\\Quillo\\Quillo.ini";

// In the configuration dialog: paints the preview and clicks the first button it drew,
// as the operator selects it (the grid is drawn first, then each button).
inline void SelectFirstButton(sim::SimDesktop& desk, WindowHandle dialog) {
    const std::size_t from = desk.journal.Entries().size();
    desk.windows.RedrawWindow(dialog, kRdwInvalidate | kRdwUpdateNow);
    std::vector<Rect> drawn;
    const auto& entries = desk.journal.Entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
        Rect r;
        if (std::sscanf(entries[i].text.c_str(), "draw rectangle %d %d %d %d", &r.left, &r.top,
                        &r.right, &r.bottom) == 4) {
            drawn.push_back(r);
        }
    }
    if (drawn.size() < 2) {
        ADD_FAILURE() << "the preview drew no button";
        return;
    }
    const Point button{(drawn[1].left + drawn[1].right) / 2, (drawn[1].top + drawn[1].bottom) / 2};
    desk.dialogHost.MouseDown(dialog, button);
    desk.dialogHost.MouseUp(dialog, button);
}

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
