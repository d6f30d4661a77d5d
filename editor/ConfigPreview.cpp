// The configuration dialog's preview: the picture of the panel, and the buttons edited
// in it with the mouse, New, Delete, the Text field and the colour list.
#include "editor/ConfigDlg.h"

#include <algorithm>

#include "editor/CommandDisplay.h"
#include "platform/Dpi.h"
#include "resources/ControlIds.h"

namespace quillo {

using namespace resources::config;

namespace {
constexpr std::uint32_t kCentredLine = kDtCenter | kDtVCenter | kDtSingleLine;
constexpr Colour kWhite = 0xFFFFFF;
}  // namespace

void CConfigDlg::LayoutPreview() {
    Rect client;
    platform_.windows.GetClientRect(Handle(), &client);
    PreviewInput input{previewFrame_.RectInParent(), client, settings.buttonSet.count,
                       settings.rowsValue, settings.widthValue, settings.heightValue, {},
                       DialogDpi()};
    // The boxes as they are ticked now, not as the fields last read them.
    for (std::size_t pad = 0; pad < 3; ++pad) input.padsTicked[pad] = padBoxes_[pad].IsChecked();
    preview = ComputePreviewLayout(input);
}

void CConfigDlg::PaintPreview(DeviceContext dc) {
    Graphics& g = platform_.graphics;
    const GdiObject oldPen = g.SelectObject(dc, g.GetStockObject(kBlackPen));
    g.SetBkColor(dc, kWhite);
    const GdiObject background = g.CreateSolidBrush(kWhite);
    const GdiObject oldBrush = g.SelectObject(dc, background);
    g.Rectangle(dc, preview.gridRect);

    g.SelectObject(dc, g.GetStockObject(kWhiteBrush));
    const GdiObject oldFont = g.SelectObject(dc, previewFont.Handle());
    const ButtonSet& set = settings.buttonSet;
    for (std::uint32_t i = 0; i < set.count; ++i) {
        g.Rectangle(dc, preview.buttonRects[i]);
        g.SetTextColor(dc, set.colours[i]);
        g.DrawTextA(dc, set.labels[i], preview.buttonRects[i], kCentredLine);
    }
    for (std::size_t pad = 0; pad < 3; ++pad) {
        if (!settings.padFlags[pad]) continue;
        g.Rectangle(dc, preview.padSendRects[pad]);
        g.DrawTextA(dc, "Send", preview.padSendRects[pad], kCentredLine);
        g.Rectangle(dc, preview.padTextRects[pad]);
    }
    g.SelectObject(dc, oldFont);
    g.SelectObject(dc, oldBrush);
    g.SelectObject(dc, oldPen);
    g.DeleteObject(background);
}

LResult CConfigDlg::OnPaint(WParam, LParam) {
    const DeviceContext dc = platform_.dialogHost.BeginPaint(Handle());
    PaintPreview(dc);
    if (selection.Exists()) platform_.graphics.DrawHatchedRect(dc, selection.Outline());
    platform_.dialogHost.EndPaint(Handle());
    return 0;
}

void CConfigDlg::Invalidate(const Rect& area, bool erase) {
    platform_.windows.InvalidateRect(Handle(), &area, erase);
}

void CConfigDlg::RedrawNow() {
    platform_.windows.RedrawWindow(Handle(), kRdwInvalidate | kRdwErase | kRdwUpdateNow);
}

void CConfigDlg::Relayout() {
    LayoutPreview();
    Invalidate(preview.gridRect, true);
}

void CConfigDlg::EnableSelectionButtons(bool enable) {
    deleteButton_.Enable(enable);
    wizardButton_.Enable(enable);
}

int CConfigDlg::FindColourIndex(Colour colour) const {
    const int count = colourList_.GetCount();
    for (int i = 0; i < count; ++i) {
        if (static_cast<Colour>(colourList_.GetItemData(i)) == colour) return i;
    }
    return -1;
}

void CConfigDlg::ClearSelection() {
    if (!selection.Exists()) return;
    Invalidate(selection.Outline(), true);
    selection.Clear();
    commandsText.clear();
    labelText.clear();
    hotkeyText.clear();
    colourIndex = -1;
    EnableSelectionButtons(false);
    UpdateData(false);
    Invalidate(preview.gridRect, true);
}

void CConfigDlg::SelectButton(std::uint32_t index) {
    selection.Press(static_cast<int>(index), preview.buttonRects[index]);
    Invalidate(selection.Outline(), false);
    const ButtonSet& set = settings.buttonSet;
    commandsText = DisplayCommandString(set.commands[index]);
    labelText = set.labels[index];
    hotkeyText = set.hotkeys[index];
    colourIndex = FindColourIndex(set.colours[index]);
    EnableSelectionButtons(true);
}

LResult CConfigDlg::OnLayoutChange(WParam, LParam) {
    UpdateData(true);
    LayoutFollowingSelection();
    RedrawNow();
    return 0;
}

LResult CConfigDlg::OnDpiChanged(WParam, LParam) {
    // The dialog manager rescales the dialog, its controls and their font, but only as
    // for a message left to it; the preview and the colour list's width then follow.
    const LResult result = DialogManagerDefault();
    MakePreviewFont();
    SetColourListWidth();
    LayoutFollowingSelection();
    RedrawNow();
    return result;
}

void CConfigDlg::LayoutFollowingSelection() {
    LayoutPreview();
    // An outline left at the old cell would hatch another button.
    if (selection.Exists()) {
        selection.Follow(preview.buttonRects[static_cast<std::size_t>(selection.selectedIndex())]);
    }
}

unsigned CConfigDlg::DialogDpi() {
    const unsigned dpi = platform_.windows.GetDpiForWindow(Handle());
    return dpi != 0 ? dpi : kBaseDpi;
}

void CConfigDlg::MakePreviewFont() {
    previewFont.CreateFontIndirectA(ScaleToDpi(settings.logFont, DialogDpi()));
}

LResult CConfigDlg::OnLButtonDown(WParam, LParam point) {
    const Point p = PointFromLParam(point);
    UpdateData(true);
    ClearSelection();
    if (preview.gridRect.Contains(p.x, p.y)) {
        const int hit = ButtonAtPoint(preview, settings.buttonSet.count, p);
        if (hit >= 0) SelectButton(static_cast<std::uint32_t>(hit));
    }
    UpdateData(false);
    return Default();
}

LResult CConfigDlg::OnMouseMove(WParam keys, LParam point) {
    const DragStep step = selection.Move(PointFromLParam(point), (keys & kMkLButton) != 0,
                                         previewFrame_.RectInParent());
    if (step.kind == DragStep::Kind::Abandon) ClearSelection();
    if (step.kind == DragStep::Kind::Track) {
        Invalidate(step.before, true);
        Invalidate(step.after, true);
    }
    return Default();
}

LResult CConfigDlg::OnLButtonUp(WParam, LParam point) {
    ButtonSet& set = settings.buttonSet;
    const ReleaseStep step = selection.Release(PointFromLParam(point), preview, set.count);
    if (step.kind == ReleaseStep::Kind::Move) {
        // A colour none of the list's keeps the value it had.
        const Colour colour = colourIndex >= 0
                                  ? static_cast<Colour>(colourList_.GetItemData(colourIndex))
                                  : set.colours[step.from];
        MoveButton(set, step.from, step.to, {commandsText, labelText, colour}, hotkeyText);
    }
    if (step.kind == ReleaseStep::Kind::Delete) RemoveButton(set, step.from);
    if (step.kind == ReleaseStep::Kind::Move || step.kind == ReleaseStep::Kind::Delete) {
        ClearSelection();
        Relayout();
    }
    return Default();
}

LResult CConfigDlg::OnSetCursor(WParam window, LParam hitTest) {
    Point pointer;
    if (!selection.Exists() || window != Handle() || LowWord(static_cast<WParam>(hitTest)) != kHtClient ||
        !platform_.windows.GetCursorPos(&pointer) ||
        !platform_.windows.ScreenToClient(Handle(), &pointer) ||
        !selection.Outline().Contains(pointer.x, pointer.y)) {
        return Default();
    }
    platform_.windows.SetCursor(platform_.windows.LoadSystemCursor(kIdcSizeAll));
    return 1;
}

LResult CConfigDlg::OnCommandsChange(WParam, LParam) {
    if (!selection.editing()) return 0;
    UpdateData(true);
    settings.buttonSet.commands[static_cast<std::size_t>(selection.selectedIndex())] = commandsText;
    return 0;
}

LResult CConfigDlg::OnLabelChange(WParam, LParam) {
    if (!selection.editing()) return 0;
    UpdateData(true);
    if (labelText.find('|') != std::string::npos) RefuseBarInLabel();
    const auto index = static_cast<std::size_t>(selection.selectedIndex());
    settings.buttonSet.labels[index] = labelText;
    Invalidate(preview.buttonRects[index], true);
    return 0;
}

LResult CConfigDlg::OnHotkeyChange(WParam, LParam) {
    if (!selection.editing()) return 0;
    UpdateData(true);
    settings.buttonSet.hotkeys[static_cast<std::size_t>(selection.selectedIndex())] = hotkeyText;
    return 0;
}

void CConfigDlg::RefuseBarInLabel() {
    std::erase(labelText, '|');
    UpdateData(false);
    const int end = static_cast<int>(labelText.size());
    labelEdit_.SetSel(end, end);
    Tell("A button's label cannot hold \"|\": in the contest file it separates the "
         "button's command string, label and colour.");
}

LResult CConfigDlg::OnNew(WParam, LParam) {
    ButtonSet& set = settings.buttonSet;
    if (set.count >= static_cast<std::uint32_t>(kMaxButtons)) {
        Tell("The panel holds at most " + std::to_string(kMaxButtons) +
             " buttons. Delete one to make room for a new one.");
        return 0;
    }
    ClearSelection();
    AppendButton(set, {"", "New", 0});
    const std::uint32_t index = set.count - 1;
    commandsText.clear();
    labelText = "New";
    hotkeyText.clear();
    colourIndex = FindColourIndex(0);
    EnableSelectionButtons(true);
    LayoutPreview();
    selection.StartNew(static_cast<int>(index), preview.buttonRects[index]);
    Invalidate(preview.gridRect, true);
    RedrawNow();
    UpdateData(false);
    return 0;
}

LResult CConfigDlg::OnDelete(WParam, LParam) {
    // Only a button being edited: a press that was not released on it selects, no more.
    if (!selection.editing()) return 0;
    RemoveButton(settings.buttonSet, static_cast<std::uint32_t>(selection.selectedIndex()));
    ClearSelection();
    Relayout();
    return 0;
}

LResult CConfigDlg::OnColourChange(WParam, LParam) {
    const int chosen = colourList_.GetCurSel();
    if (!selection.Exists() || chosen < 0) return 0;
    settings.buttonSet.colours[static_cast<std::size_t>(selection.selectedIndex())] =
        static_cast<Colour>(colourList_.GetItemData(chosen));
    platform_.windows.InvalidateRect(Handle(), nullptr, false);
    platform_.windows.UpdateWindow(Handle());
    return 0;
}

}  // namespace quillo
