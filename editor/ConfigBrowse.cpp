// Browse Contests: another contest file's settings taken into the dialog, to start a
// configuration from. Nothing is written, and OK still writes to the contest in use.
#include "editor/ConfigDlg.h"
#include "platform/Dpi.h"

namespace quillo {

LResult CConfigDlg::OnBrowseContests(WParam, LParam) {
    const std::optional<std::string> path =
        platform_.dialogs.GetOpenFileNameA(ContestFileDialog(Handle(), kOfnFileMustExist));
    if (!path) return 0;

    UpdateData(false);
    const ContestConfig browsed = ReadBrowsedConfig(ProfileFile{platform_.profiles, *path});
    // The selection named a button of the set that is being replaced.
    ClearSelection();
    settings = browsed;
    // The font as the platform makes it is the font OK writes, at 96 dpi as the file has it.
    MakePreviewFont();
    LogFont made;
    previewFont.GetLogFont(&made);
    settings.logFont = ScaleFromDpi(made, DialogDpi());
    UpdateData(false);
    LayoutPreview();
    platform_.windows.InvalidateRect(Handle(), nullptr, true);
    return 0;
}

}  // namespace quillo
