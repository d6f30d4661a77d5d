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
    const StartPlace place = PlaceAtStart();
    // Bound for a monitor of another scale than the one it was made on, it is laid out at
    // that scale before it goes, so that it arrives at that scale's size.
    if (place.dpi != dpi) ScaleTo(place.dpi);
    // A place brought onto a monitor stays the file's until the operator moves the panel:
    // the monitor it was on may be plugged in again.
    keepSavedPlace_ = place.moved;
    FitToContent(place.corner, place.dpi);
    keepSavedPlace_ = false;
}

LResult CQuilloDlg::OnGetDpiScaledSize(WParam dpi, LParam size) {
    // Asked before a change of scale how big the panel will be: its content at the new
    // scale in the frame it has there, so that the rectangle Windows then suggests holds
    // it exactly. Left to Windows, the answer would be the dialog template's size.
    if (layoutDpi_ == 0 || dpi == 0 || size == 0) return 0;
    *reinterpret_cast<Size*>(size) = WindowSizeAt(static_cast<unsigned>(dpi));
    return 1;
}

LResult CQuilloDlg::OnDpiChanged(WParam dpis, LParam suggested) {
    // Moved onto a monitor of another scale, or its scale changed: the same panel in that
    // monitor's pixels, in the rectangle Windows suggests, without reading the contest file
    // or the logger again.
    const unsigned dpi = LowWord(dpis);
    if (dpi == 0 || suggested == 0) return 0;
    if (layoutDpi_ != 0 && dpi != layoutDpi_) ScaleTo(dpi);
    const Rect place = OnMonitorOfScale(*reinterpret_cast<const Rect*>(suggested), dpi);
    WindowSystem& windows = platform_.windows;
    windows.SetWindowPos(Handle(), 0, place.left, place.top, place.Width(), place.Height(),
                         kSwpNoZOrder | kSwpNoActivate);
    // Unless that move brought yet another scale, which laid the panel out for itself.
    if (layoutDpi_ == dpi) FitClientToContent();
    windows.InvalidateRect(Handle(), nullptr, true);
    windows.UpdateWindow(Handle());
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
    layoutDpi_ = dpi;
    for (std::uint32_t i = 0; i < buttonCount; ++i) {
        buttons[i].SetFont(panelFont.Handle(), true);
        buttons[i].dpi = dpi;
        buttons[i].Move(grid.buttons[i], false);
    }
}

void CQuilloDlg::PlaceScratchPads(unsigned dpi) {
    const PanelLayoutResult layout = ComputeLayout(dpi);
    for (std::size_t pad = 0; pad < 3; ++pad) {
        // The pads' lines in the panel's font, like their Send buttons.
        if (layout.padsShown) {
            sendButtons[pad].SetFont(panelFont.Handle(), true);
            scratchEdits[pad].SetFont(panelFont.Handle(), true);
        }
        sendButtons[pad].Move(layout.pads[pad].send, false);
        scratchEdits[pad].Move(layout.pads[pad].edit, false);
    }
}

void CQuilloDlg::ScaleTo(unsigned dpi) {
    MakePanelFont(panelLogFont, dpi);
    PlaceButtons(dpi);
    PlaceScratchPads(dpi);
    SetToolTipWidth(dpi);
}

Size CQuilloDlg::WindowSizeAt(unsigned dpi) {
    WindowSystem& windows = platform_.windows;
    const PanelLayoutResult layout = ComputeLayout(dpi);
    Rect window{0, 0, layout.contentWidth, layout.contentHeight};
    if (!windows.AdjustWindowRectExForDpi(Handle(), &window, dpi)) {
        // Before Windows 10 1607 a frame keeps the scale its window was made at: the one
        // the panel has now.
        Rect client;
        Rect now;
        windows.GetClientRect(Handle(), &client);
        windows.GetWindowRect(Handle(), &now);
        window.right += now.Width() - client.Width();
        window.bottom += now.Height() - client.Height();
    }
    return {window.Width(), window.Height()};
}

void CQuilloDlg::FitToContent(Point corner, unsigned dpi) {
    WindowSystem& windows = platform_.windows;
    const Size size = WindowSizeAt(dpi);
    windows.MoveWindow(Handle(), corner.x, corner.y, size.cx, size.cy, true);
    // Onto a monitor of another scale, the panel was laid out there from inside the move
    // (OnDpiChanged), at that scale's size: this scale's size must not follow.
    if (layoutDpi_ == dpi) FitClientToContent();
    windows.InvalidateRect(Handle(), nullptr, true);
    windows.UpdateWindow(Handle());
}

void CQuilloDlg::FitClientToContent() {
    // The frame is not always the size foreseen for a scale: a per-monitor v1 window's
    // keeps the scale it was made at. The frame it has decides.
    WindowSystem& windows = platform_.windows;
    const PanelLayoutResult layout = ComputeLayout(layoutDpi_);
    Rect client;
    windows.GetClientRect(Handle(), &client);
    if (client.Width() == layout.contentWidth && client.Height() == layout.contentHeight) return;
    Rect window;
    windows.GetWindowRect(Handle(), &window);
    windows.MoveWindow(Handle(), window.left, window.top,
                       window.Width() - client.Width() + layout.contentWidth,
                       window.Height() - client.Height() + layout.contentHeight, true);
}

}  // namespace quillo
