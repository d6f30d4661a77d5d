// What the configuration dialog does on a keystroke in Rows: read every control, lay the
// preview out again and repaint it at once. Its floor makes the same platform calls on
// the simulated desktop (the reads of the controls, the repaint, a picture of as many
// rectangles and labels), so the ratio is the dialog's own work.
#include <benchmark/benchmark.h>

#include "editor/ConfigDlg.h"
#include "platform/sim/SimDesktop.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

namespace quillo {
namespace {

constexpr char kContest[] = "C:\\Quillo\\contest.ini";

// The same controls, read as the exchange reads them, and the same picture drawn with
// the same calls, with none of the dialog's own work between them.
class BareDialog : public Dialog {
public:
    BareDialog(const Platform& platform, std::uint32_t cells)
        : Dialog(platform, resources::ConfigurationTemplate(), 0), cells_(cells) {}

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam) override {
        if (message == kWmCommand && HighWord(wParam) == kEnChange) {
            ReadControls();
            platform_.windows.RedrawWindow(Handle(), kRdwInvalidate | kRdwErase | kRdwUpdateNow);
            return 0;
        }
        if (message != kWmPaint) return std::nullopt;
        Paint(platform_.dialogHost.BeginPaint(Handle()));
        platform_.dialogHost.EndPaint(Handle());
        return 0;
    }

private:
    void ReadControls() {
        using namespace resources::config;
        WindowSystem& windows = platform_.windows;
        char text[64];
        for (const int id : {kCommands, kLabel, kRows, kWidth, kHeight, kXStart, kYStart}) {
            const WindowHandle edit = windows.GetDlgItem(Handle(), id);
            windows.SendMessageA(edit, kWmGetTextLength, 0, 0);
            windows.SendMessageA(edit, kWmGetText, sizeof text, reinterpret_cast<LParam>(text));
        }
        for (const int id : {kPadA, kPadB, kPadC, kRightClick, kOnTop, kReverse, kPadA, kPadB, kPadC}) {
            windows.SendMessageA(windows.GetDlgItem(Handle(), id), kBmGetCheck, 0, 0);
        }
        for (const int id : {kRate, kPortAB, kPortA, kPortB}) {
            const WindowHandle list = windows.GetDlgItem(Handle(), id);
            const auto chosen = static_cast<WParam>(windows.SendMessageA(list, kCbGetCurSel, 0, 0));
            windows.SendMessageA(list, kCbGetLbTextLen, chosen, 0);
            windows.SendMessageA(list, kCbGetLbText, chosen, reinterpret_cast<LParam>(text));
        }
        windows.SendMessageA(windows.GetDlgItem(Handle(), kColour), kCbGetCurSel, 0, 0);
        Rect rect;
        Point corner;
        windows.GetClientRect(Handle(), &rect);
        windows.GetWindowRect(windows.GetDlgItem(Handle(), kPreviewFrame), &rect);
        windows.ScreenToClient(Handle(), &corner);
        windows.ScreenToClient(Handle(), &corner);
    }

    void Paint(DeviceContext dc) {
        Graphics& g = platform_.graphics;
        const GdiObject pen = g.SelectObject(dc, g.GetStockObject(kBlackPen));
        g.SetBkColor(dc, 0xFFFFFF);
        const GdiObject brush = g.CreateSolidBrush(0xFFFFFF);
        const GdiObject oldBrush = g.SelectObject(dc, brush);
        g.Rectangle(dc, {0, 0, 10, 10});
        g.SelectObject(dc, g.GetStockObject(kWhiteBrush));
        const GdiObject font = g.SelectObject(dc, 0);
        for (std::uint32_t i = 0; i < cells_; ++i) {
            const Rect cell{static_cast<int>(i) * 10, 0, static_cast<int>(i) * 10 + 10, 10};
            g.Rectangle(dc, cell);
            g.SetTextColor(dc, 0);
            g.DrawTextA(dc, "button " + std::to_string(i), cell, kDtCenter | kDtVCenter | kDtSingleLine);
        }
        g.SelectObject(dc, font);
        g.SelectObject(dc, oldBrush);
        g.SelectObject(dc, pen);
        g.DeleteObject(brush);
    }

    std::uint32_t cells_;
};

template <class Open>
void Keystrokes(benchmark::State& state, Open open) {
    sim::SimDesktop desk;
    std::string file = "[Button Map]\r\n";
    for (int i = 0; i < 20; ++i) file += ButtonKey(i) + "=[F2]|button " + std::to_string(i) + "\r\n";
    desk.files.PutFile(kContest, file);
    const Platform platform = desk.platform();
    open(desk, platform, [&](WindowHandle dialog) {
        const WindowHandle rows = desk.windows.GetDlgItem(dialog, resources::config::kRows);
        int typed = 0;
        for (auto _ : state) {
            desk.journal.Clear();
            desk.dialogHost.Type(rows, ++typed % 2 == 0 ? "4" : "5");
        }
    });
}

void RowsKeystroke(benchmark::State& state) {
    Keystrokes(state, [](sim::SimDesktop& desk, const Platform& platform, sim::ModalDriver act) {
        ConfigDialogArgs args;
        args.buttonCount = 20;
        args.rows = 4;
        args.buttonWidth = 60;
        args.buttonHeight = 30;
        args.contestPath = kContest;
        CConfigDlg dialog(platform, 0, args);
        desk.dialogHost.OnModal(129, act);
        dialog.DoModal();
    });
}
BENCHMARK(RowsKeystroke)->Unit(benchmark::kMicrosecond);

void RowsKeystrokeFloor(benchmark::State& state) {
    Keystrokes(state, [](sim::SimDesktop& desk, const Platform& platform, sim::ModalDriver act) {
        BareDialog dialog(platform, 20);
        desk.dialogHost.OnModal(129, act);
        dialog.DoModal();
    });
}
BENCHMARK(RowsKeystrokeFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillo
