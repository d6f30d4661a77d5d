// The layout pass: reads the contest file, places the buttons and pads, applies the
// font and the on-top setting, and sizes the panel so the client area is the content.
// The contest file's sizes are 96-dpi pixels; the panel is drawn at its monitor's scale,
// so it keeps the size it has at 100 % with sharp text.
#include "app/PanelLayout.h"
#include "app/QuilloDlg.h"
#include "platform/Dpi.h"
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

    const unsigned dpi = PanelDpi();
    MakePanelFont(ContestFontDescription(settings), dpi);
    PlaceButtons(dpi);
    activeRadio = UpdateActiveRadio();
    // The pads follow the operating mode as the active-radio scan leaves it.
    PlaceScratchPads(dpi);

    WindowSystem& windows = platform_.windows;
    if (onTop) {
        RaiseAboveAll(windows, Handle());
    } else {
        LowerBelowAll(windows, Handle());
    }
    xStart = settings.xStart;
    yStart = settings.yStart;
    const unsigned systemDpi = PositionDpi();
    FitToContent(ScaleToDpi(xStart, systemDpi), ScaleToDpi(yStart, systemDpi), dpi);
}

LResult CQuilloDlg::OnDpiChanged(WParam dpis, LParam suggested) {
    // Moved onto a monitor of another scale: the same panel in that monitor's pixels, where
    // Windows suggests it, without reading the contest file or the logger again.
    const unsigned dpi = LowWord(dpis);
    if (dpi == 0 || suggested == 0) return 0;
    const Rect& place = *reinterpret_cast<const Rect*>(suggested);
    MakePanelFont(panelLogFont, dpi);
    PlaceButtons(dpi);
    PlaceScratchPads(dpi);
    FitToContent(place.left, place.top, dpi);
    return 0;
}

unsigned CQuilloDlg::PanelDpi() {
    const unsigned dpi = platform_.windows.GetDpiForWindow(Handle());
    return dpi != 0 ? dpi : kBaseDpi;
}

unsigned CQuilloDlg::PositionDpi() {
    const unsigned dpi = platform_.windows.GetDpiForSystem();
    return dpi != 0 ? dpi : kBaseDpi;
}

void CQuilloDlg::MakePanelFont(const LogFont& description, unsigned dpi) {
    panelFont.CreateFontIndirectA(ScaleToDpi(description, dpi));
    // The record keeps the font as the contest file describes it, whatever the scale.
    panelFont.GetLogFont(&panelLogFont);
    panelLogFont = ScaleFromDpi(panelLogFont, dpi);
}

PanelLayoutResult CQuilloDlg::ComputeLayout(unsigned dpi) const {
    std::array<bool, 3> padsOn{};
    for (std::size_t pad = 0; pad < 3; ++pad) padsOn[pad] = scratchPadOn[pad] != 0;
    return ComputePanelLayout(
        {buttonCount, rows, buttonWidth, buttonHeight, padsOn, operatingMode, dpi});
}

void CQuilloDlg::PlaceButtons(unsigned dpi) {
    const PanelLayoutResult grid = ComputeLayout(dpi);
    columns = grid.columns;
    for (std::uint32_t i = 0; i < buttonCount; ++i) {
        buttons[i].SetFont(panelFont.Handle(), true);
        buttons[i].dpi = dpi;
        buttons[i].Move(grid.buttons[i], false);
    }
}

void CQuilloDlg::PlaceScratchPads(unsigned dpi) {
    const PanelLayoutResult layout = ComputeLayout(dpi);
    for (std::size_t pad = 0; pad < 3; ++pad) {
        if (layout.padsShown) sendButtons[pad].SetFont(panelFont.Handle(), true);
        sendButtons[pad].Move(layout.pads[pad].send, false);
        scratchEdits[pad].Move(layout.pads[pad].edit, false);
    }
}

void CQuilloDlg::FitToContent(int x, int y, unsigned dpi) {
    WindowSystem& windows = platform_.windows;
    const PanelLayoutResult layout = ComputeLayout(dpi);
    Rect client;
    Rect window;
    windows.GetClientRect(Handle(), &client);
    windows.GetWindowRect(Handle(), &window);
    // The frame keeps the size the platform gives it; the client area becomes the content.
    windows.MoveWindow(Handle(), x, y, window.Width() - client.Width() + layout.contentWidth,
                       window.Height() - client.Height() + layout.contentHeight, true);
    // A frame that grew with a new scale shows its size only once the window has moved at
    // it: then the client area is measured again.
    windows.GetClientRect(Handle(), &client);
    if (client.Width() != layout.contentWidth || client.Height() != layout.contentHeight) {
        windows.GetWindowRect(Handle(), &window);
        windows.MoveWindow(Handle(), x, y, window.Width() - client.Width() + layout.contentWidth,
                           window.Height() - client.Height() + layout.contentHeight, true);
    }
    windows.InvalidateRect(Handle(), nullptr, true);
    windows.UpdateWindow(Handle());
}

}  // namespace quillo
