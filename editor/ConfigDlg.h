// The configuration dialog: everything the contest file in use says about the panel,
// edited on a copy of its own with a live preview in which buttons are selected,
// renamed, recoloured, dragged to another place, deleted and added. OK writes the copy
// to the contest file; Cancel writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/ButtonSelection.h"
#include "editor/ButtonSet.h"
#include "editor/ContestConfig.h"
#include "editor/PreviewLayout.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

namespace quillo {

class CConfigDlg : public Dialog {
public:
    CConfigDlg(const Platform& platform, WindowHandle panel, ConfigDialogArgs args);

    // The fields the controls show, besides those of the contest file's settings.
    std::string commandsText;  // the selected button's command string, as shown
    std::string labelText;
    std::string hotkeyText;    // the selected button's chord, as written
    int colourIndex = 0;       // entry of the colour list, -1 for none
    ContestConfig settings;    // the copy OK writes
    Font previewFont;
    PreviewLayout preview;     // columnCount, gridRect and the cells
    ButtonSelection selection;

    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(DataExchange& exchange) override;

    void LayoutPreview();
    void PaintPreview(DeviceContext dc);
    // Ends any selection: no outline, empty Edit Button controls, Delete and Command
    // Wizard disabled.
    void ClearSelection();
    // The first colour-list entry with this value, -1 for none.
    int FindColourIndex(Colour colour) const;

protected:
    std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam lParam) override;

private:
    ProfileFile Contest() const { return {platform_.profiles, args_.contestPath}; }
    void FillLists();
    void SetColourListWidth();
    void SelectButton(std::uint32_t index);
    // The layout after the set changed, and its area repainted.
    void Relayout();
    void Invalidate(const Rect& area, bool erase);
    void RedrawNow();
    void EnableSelectionButtons(bool enable);
    void RefuseBarInLabel();
    void Tell(const std::string& text);

    LResult OnPaint(WParam, LParam);
    LResult OnLayoutChange(WParam, LParam);
    LResult OnDpiChanged(WParam, LParam);
    // The preview laid out again, the selection's outline moved with its button.
    void LayoutFollowingSelection();
    // The dialog's dpi, and the panel's font made at it: the contest file's sizes are
    // 96-dpi pixels.
    unsigned DialogDpi();
    void MakePreviewFont();
    LResult OnLButtonDown(WParam keys, LParam point);
    LResult OnLButtonUp(WParam keys, LParam point);
    LResult OnMouseMove(WParam keys, LParam point);
    LResult OnSetCursor(WParam window, LParam hitTest);
    LResult OnCommandsChange(WParam, LParam);
    LResult OnLabelChange(WParam, LParam);
    LResult OnHotkeyChange(WParam, LParam);
    LResult OnNew(WParam, LParam);
    LResult OnDelete(WParam, LParam);
    LResult OnColourChange(WParam, LParam);
    LResult OnFont(WParam, LParam);
    LResult OnCommandWizard(WParam, LParam);
    LResult OnBrowseContests(WParam, LParam);

    ConfigDialogArgs args_;
    Edit labelEdit_;
    Button deleteButton_;
    Button wizardButton_;
    ComboBox colourList_;
    Static previewFrame_;
    std::array<Button, 3> padBoxes_;
};

}  // namespace quillo
