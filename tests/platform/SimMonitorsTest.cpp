// The simulated desktop's monitors behave as Windows documents them: which monitor holds
// a rectangle, what a move onto a monitor of another scale tells the window and in which
// order, and when the dialog manager rescales a dialog.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Dpi.h"
#include "platform/Win32Constants.h"
#include "platform/sim/SimDesktop.h"

namespace quillo::sim {
namespace {

using Lines = std::vector<std::string>;

// The primary, 1280 x 1024, and a second monitor to its right.
constexpr Rect kRight{1280, 0, 3200, 1080};

TEST(SimMonitors, ARectangleBelongsToTheMonitorHoldingMostOfItOrTheNearest) {
    struct Row {
        const char* what;
        Rect rect;
        std::optional<std::size_t> holder;   // kMonitorDefaultToNull
        std::size_t nearest;                 // kMonitorDefaultToNearest
    };
    const Row rows[] = {
        {"inside the primary", {100, 100, 500, 300}, 0, 0},
        {"inside the one on the left", {-900, 100, -500, 300}, 1, 1},
        {"across, most on the right", {1200, 100, 1600, 300}, 2, 2},
        {"across, most on the left", {-250, 100, 150, 300}, 1, 1},
        {"beyond the right one", {5000, 100, 5400, 300}, std::nullopt, 2},
        {"below the primary", {100, 1100, 500, 1200}, std::nullopt, 0},
        {"above the left one", {-600, -900, -200, -700}, std::nullopt, 1},
    };
    SimDesktop desk;
    desk.windows.AddMonitor({-1920, 0, 0, 1080}, 144);
    desk.windows.AddMonitor(kRight, 192);
    const std::vector<SimMonitor> monitors = desk.windows.Monitors();
    for (const Row& row : rows) {
        EXPECT_EQ(MonitorFromRect(monitors, row.rect, false), row.holder) << row.what;
        EXPECT_EQ(MonitorFromRect(monitors, row.rect, true), row.nearest) << row.what;
        // The same through the calls the program makes.
        const MonitorHandle held = desk.windows.MonitorFromRect(row.rect, kMonitorDefaultToNull);
        EXPECT_EQ(held != 0, row.holder.has_value()) << row.what;
        const MonitorHandle near = desk.windows.MonitorFromRect(row.rect, kMonitorDefaultToNearest);
        Rect rect;
        Rect work;
        ASSERT_TRUE(desk.windows.GetMonitorInfoA(near, &rect, &work));
        EXPECT_EQ(rect, monitors[row.nearest].rect) << row.what;
        EXPECT_EQ(desk.windows.GetDpiForMonitor(near), monitors[row.nearest].dpi) << row.what;
    }
    // Each with its taskbar, 40 pixels at 100 %.
    EXPECT_EQ(monitors[0].workArea, (Rect{0, 0, 1280, 984}));
    EXPECT_EQ(monitors[2].workArea, (Rect{1280, 0, 3200, 1000}));
}

TEST(SimMonitors, GetDpiForMonitorAnswersByTheCallersAwareness) {
    SimDesktop desk;
    desk.windows.dpi = 120;
    desk.windows.AddMonitor(kRight, 192);
    const MonitorHandle right = desk.windows.MonitorFromRect({2000, 10, 2100, 20}, kMonitorDefaultToNull);
    const std::pair<DpiAwarenessContext, unsigned> rows[] = {
        {kDpiContextUnaware, 96},
        {kDpiContextSystemAware, 120},
        {kDpiContextPerMonitorAware, 192},
        {kDpiContextPerMonitorAwareV2, 192},
    };
    for (const auto& [awareness, expected] : rows) {
        desk.windows.processAwareness = awareness;
        EXPECT_EQ(desk.windows.GetDpiForMonitor(right), expected) << awareness;
    }
    desk.windows.wineScaling = true;
    EXPECT_EQ(desk.windows.GetDpiForMonitor(right), 120u) << "Wine: the system's for every monitor";
}

// A top-level window of the program under test, with a caption, whose procedure records
// what it is told and answers as the row says.
struct Probe {
    bool answersSize = false;      // WM_GETDPISCALEDSIZE: TRUE with 700 x 500
    bool takesSuggestion = true;   // WM_DPICHANGED: SetWindowPos to the suggested rectangle
    Lines told;
};

WindowHandle AddProbe(SimDesktop& desk, Probe& probe) {
    SimWindowSystem& ws = desk.windows;
    const WindowHandle w = ws.AddTopLevel("probe", "Probe", "", {100, 100, 500, 400});
    ws.Find(w)->style = kWsCaption;
    ws.Find(w)->frame = CaptionFrameAt(96);
    ws.Find(w)->procedure = [&desk, &probe, w](MessageId message, WParam wParam, LParam lParam) -> LResult {
        if (message == kWmGetDpiScaledSize) {
            probe.told.push_back("size asked at " + std::to_string(wParam) + " dpi now " +
                                 std::to_string(desk.windows.GetDpiForWindow(w)));
            if (!probe.answersSize) return 0;
            *reinterpret_cast<Size*>(lParam) = {700, 500};
            return 1;
        }
        if (message == kWmDpiChanged) {
            const Rect r = *reinterpret_cast<const Rect*>(lParam);
            probe.told.push_back("dpi changed to " + std::to_string(wParam & 0xFFFF));
            if (probe.takesSuggestion) {
                desk.windows.SetWindowPos(w, 0, r.left, r.top, r.Width(), r.Height(), kSwpNoZOrder);
            }
        }
        return 0;
    };
    return w;
}

// The sequence a move across monitors of two scales brings, from inside the move, and
// what the window has when the move returns.
TEST(SimMonitors, AMoveOntoAnotherScaleAsksTheSizeThenTellsTheScaleFromInsideTheMove) {
    struct Row {
        const char* what;
        DpiAwarenessContext awareness;
        bool wine;
        Probe probe;
        Lines told;
        Rect after;     // the window's rectangle when the move returns
        Rect frame;
    };
    const Rect moved{1500, 100, 1900, 400};  // 400 x 300 at 96 dpi, on the 144-dpi monitor
    const Row rows[] = {
        {"per-monitor v2, sized linearly", kDpiContextPerMonitorAwareV2, false, {false, true, {}},
         {"size asked at 144 dpi now 96", "dpi changed to 144"}, {1500, 100, 2100, 550},
         CaptionFrameAt(144)},
        {"per-monitor v2, its own size", kDpiContextPerMonitorAwareV2, false, {true, true, {}},
         {"size asked at 144 dpi now 96", "dpi changed to 144"}, {1500, 100, 2200, 600},
         CaptionFrameAt(144)},
        {"per-monitor v2 that ignores the suggestion", kDpiContextPerMonitorAwareV2, false,
         {true, false, {}}, {"size asked at 144 dpi now 96", "dpi changed to 144"}, moved,
         CaptionFrameAt(144)},
        {"per-monitor v1: no size asked, frame as made", kDpiContextPerMonitorAware, false,
         {true, true, {}}, {"dpi changed to 144"}, {1500, 100, 2100, 550}, CaptionFrameAt(96)},
        {"not DPI aware: stretched, never told", kDpiContextUnaware, false, {true, true, {}}, {},
         moved, CaptionFrameAt(96)},
        {"Wine: one scale everywhere", kDpiContextPerMonitorAwareV2, true, {true, true, {}}, {},
         moved, CaptionFrameAt(96)},
    };
    for (const Row& row : rows) {
        SimDesktop desk;
        desk.windows.AddMonitor(kRight, 144);
        desk.windows.wineScaling = row.wine;
        Probe probe = row.probe;
        const WindowHandle w = AddProbe(desk, probe);
        desk.windows.Find(w)->awareness = row.awareness;
        desk.journal.Clear();
        desk.windows.MoveWindow(w, moved.left, moved.top, moved.Width(), moved.Height(), false);
        EXPECT_EQ(probe.told, row.told) << row.what;
        Rect rect;
        desk.windows.GetWindowRect(w, &rect);
        EXPECT_EQ(rect, row.after) << row.what;
        EXPECT_EQ(desk.windows.Find(w)->frame, row.frame) << row.what;
        // Every message of the change comes before the outer move returns: nothing after it.
        const Lines moves = desk.journal.Texts({"move probe"});
        ASSERT_FALSE(moves.empty()) << row.what;
        EXPECT_EQ(moves.front(), "move probe 1500 100 400 300") << row.what;
    }
}

TEST(SimMonitors, AScaleChangeInSettingsTellsOnlyTheWindowsOnThatMonitor) {
    SimDesktop desk;
    desk.windows.AddMonitor(kRight, 144);
    Probe onPrimary;
    Probe onRight;
    const WindowHandle a = AddProbe(desk, onPrimary);
    const WindowHandle b = AddProbe(desk, onRight);
    desk.windows.MoveWindow(b, 1500, 100, 400, 300, false);
    onRight.told.clear();
    desk.windows.ChangeMonitorScale(1, 192);
    EXPECT_TRUE(onPrimary.told.empty());
    EXPECT_EQ(onRight.told, (Lines{"size asked at 192 dpi now 144", "dpi changed to 192"}));
    EXPECT_EQ(desk.windows.GetDpiForWindow(a), 96u);
    EXPECT_EQ(desk.windows.GetDpiForWindow(b), 192u);
    Rect rect;
    desk.windows.GetWindowRect(b, &rect);
    EXPECT_EQ(rect, (Rect{1500, 100, 2300, 700})) << "where it was, at the new scale's size";
    EXPECT_EQ(desk.windows.GetDpiForSystem(), 96u) << "the system's scale is the one of sign-in";
}

// A dialog of two controls whose procedure answers WM_DPICHANGED as the row says.
const DialogTemplate& ProbeTemplate() {
    static const DialogTemplate kProbe{
        500, "Probe", kWsPopup | kWsCaption | kDsModalFrame | kDsSetFont, 100, 50, "MS Sans Serif", 8,
        {{1001, ControlKind::Edit, "", 0, 10, 10, 50, 14},
         {kIdOk, ControlKind::DefaultPushButton, "OK", 0, 10, 30, 40, 14}}};
    return kProbe;
}

enum class Answer { Leaves, HandlesWithDefault, HandlesAfterDialogManager };

class ProbeDialog : public Dialog {
public:
    ProbeDialog(const Platform& platform, Answer answer)
        : Dialog(platform, ProbeTemplate(), 0), answer_(answer) {}
    int handled = 0;

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam, LParam) override {
        if (message != kWmDpiChanged || answer_ == Answer::Leaves) return std::nullopt;
        const LResult result =
            answer_ == Answer::HandlesAfterDialogManager ? DialogManagerDefault() : Default();
        ++handled;
        return result;
    }

private:
    Answer answer_;
};

// The dialog manager rescales a per-monitor v2 dialog on a change of scale only for a
// WM_DPICHANGED that the dialog's procedure leaves to it.
TEST(SimMonitors, TheDialogManagerRescalesOnlyADialogThatLeavesTheScaleChangeToIt) {
    struct Row {
        const char* what;
        Answer answer;
        bool wine;
        unsigned laidOutAt;
        int handled;
    };
    const Row rows[] = {
        {"left to the dialog manager", Answer::Leaves, false, 144, 0},
        {"handled, the dialog manager asked first", Answer::HandlesAfterDialogManager, false, 144, 1},
        {"handled with the window's default", Answer::HandlesWithDefault, false, 96, 1},
        {"Wine", Answer::Leaves, true, 96, 0},
    };
    for (const Row& row : rows) {
        SimDesktop desk;
        desk.windows.AddMonitor(kRight, 144);
        desk.windows.wineScaling = row.wine;
        Platform platform = desk.platform();
        ProbeDialog dialog(platform, row.answer);
        desk.dialogHost.OnModal(500, [&](WindowHandle d) {
            desk.windows.MoveWindow(d, 1400, 100, 150, 81, true);
            const SimWindow& edit = *desk.windows.Find(desk.windows.GetDlgItem(d, 1001));
            const unsigned dpi = row.laidOutAt;
            EXPECT_EQ(edit.rect, (Rect{ScaleToDpi(15, dpi), ScaleToDpi(16, dpi), ScaleToDpi(90, dpi),
                                       ScaleToDpi(38, dpi)}))
                << row.what;
            EXPECT_EQ(edit.font, SimDialogHost::DialogFont(dpi)) << row.what;
            EXPECT_EQ(desk.windows.Find(d)->font, SimDialogHost::DialogFont(dpi)) << row.what;
            Rect client;
            desk.windows.GetClientRect(d, &client);
            if (dpi == 144) {
                EXPECT_EQ(client, (Rect{0, 0, 225, 122})) << row.what << ": resized";
            }
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.handled, row.handled) << row.what;
    }
}

}  // namespace
}  // namespace quillo::sim
