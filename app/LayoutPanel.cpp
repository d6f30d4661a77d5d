// The layout pass: reads the contest file, places the buttons and pads, applies the
// font and the on-top setting, and sizes the panel so the client area is the content.
#include "app/PanelLayout.h"
#include "app/QuilloDlg.h"
#include "platform/WindowOrder.h"
#include "store/ContestFile.h"

namespace quillo {

void CQuilloDlg::LayoutPanel() {
    const ContestSettings settings = ReadContestSettings(Contest(), SettingsReader::Layout);
    buttonWidth = settings.buttonWidth;
    buttonHeight = settings.buttonHeight;
    rows = settings.rows;
    for (std::size_t pad = 0; pad < 3; ++pad) scratchPadOn[pad] = settings.scratchPadOn[pad];
    rightClickConfig = settings.rightClickConfig;
    onTop = settings.onTop;
    reverseAB = settings.reverseAB;

    panelFont.CreateFontIndirectA(ContestFontDescription(settings));
    panelFont.GetLogFont(&panelLogFont);

    PanelLayoutInput input{buttonCount, rows, buttonWidth, buttonHeight, settings.scratchPadOn,
                           operatingMode};
    const PanelLayoutResult grid = ComputePanelLayout(input);
    columns = grid.columns;
    for (std::uint32_t i = 0; i < buttonCount; ++i) {
        buttons[i].SetFont(panelFont.Handle(), true);
        buttons[i].Move(grid.buttons[i], false);
    }

    activeRadio = UpdateActiveRadio();
    // The pads follow the operating mode as the active-radio scan leaves it.
    input.operatingMode = operatingMode;
    const PanelLayoutResult layout = ComputePanelLayout(input);
    for (std::size_t pad = 0; pad < 3; ++pad) {
        if (layout.padsShown) sendButtons[pad].SetFont(panelFont.Handle(), true);
        sendButtons[pad].Move(layout.pads[pad].send, false);
        scratchEdits[pad].Move(layout.pads[pad].edit, false);
    }

    WindowSystem& windows = platform_.windows;
    if (onTop) {
        RaiseAboveAll(windows, Handle());
    } else {
        LowerBelowAll(windows, Handle());
    }

    Rect client;
    Rect window;
    windows.GetClientRect(Handle(), &client);
    windows.GetWindowRect(Handle(), &window);
    xStart = settings.xStart;
    yStart = settings.yStart;
    // The frame keeps the size the platform gives it; the client area becomes the content.
    windows.MoveWindow(Handle(), xStart, yStart,
                       window.Width() - client.Width() + layout.contentWidth,
                       window.Height() - client.Height() + layout.contentHeight, true);
    windows.InvalidateRect(Handle(), nullptr, true);
    windows.UpdateWindow(Handle());
}

}  // namespace quillo
