// The window menu's commands and the right click on the caption: the About box, the
// configuration dialog, and new, opened and renamed contest files.
#include "app/AboutDlg.h"
#include "app/QuilloDlg.h"
#include "editor/ConfigDlg.h"
#include "engine/Ports.h"
#include "platform/FileError.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

namespace quillo {
namespace {

// What "New..." puts into a contest file: the keys an operator reaches for first.
constexpr std::pair<const char*, const char*> kNewContestButtons[] = {
    {"Button00", "[F10]|F10"},  {"Button01", "[F11]|F11"}, {"Button02", "[F3]|F3"},
    {"Button03", "<12>|Enter"}, {"Button04", "[F2]|F2"},   {"Button05", "[F4]|F4"},
    {"Button06", "<12>|Enter"}, {"Button07", "{195}{101}|Map"},
};

}  // namespace

LResult CQuilloDlg::OnSysCommand(WParam command, LParam) {
    if ((command & 0xFFF0) == kAboutCommand) {
        CAboutDlg(platform_, Handle()).DoModal();
        return 0;
    }
    switch (command) {
        case kConfigurationCommand: OnConfiguration(); return 0;
        case kNewCommand: OnNewContest(); return 0;
        case kSaveAsCommand: OnSaveContestAs(); return 0;
        case kOpenCommand: OnOpenContest(); return 0;
        default: return Default();
    }
}

ConfigDialogArgs CQuilloDlg::ConfigArgs() const {
    return {buttonCount,  rows,         columns,  buttonWidth,  buttonHeight,
            xStart,       yStart,       scratchPadOn, rightClickConfig, onTop,
            panelLogFont, contestPath,  settingsPath};
}

void CQuilloDlg::ShowConfiguration() {
    CConfigDlg(platform_, Handle(), ConfigArgs()).DoModal();
}

void CQuilloDlg::OnConfiguration() {
    // Whatever the dialog's result: the file says what the panel shows.
    ShowConfiguration();
    LoadButtons();
    LayoutPanel();
}

LResult CQuilloDlg::OnNcRButtonDown(WParam, LParam) {
    if (!rightClickConfig) return 0;
    // No poll while the operator edits; the ports may change under it.
    platform_.windows.KillTimer(Handle(), kPollTimerId);
    ShowConfiguration();
    LoadButtons();
    LayoutPanel();
    OpenPorts();
    return 0;
}

std::optional<std::string> CQuilloDlg::AskForContestFile(FileDialogKind kind) {
    if (kind == FileDialogKind::Save) {
        return platform_.dialogs.GetSaveFileNameA(
            ContestFileDialog(Handle(), kOfnPathMustExist | kOfnOverwritePrompt));
    }
    return platform_.dialogs.GetOpenFileNameA(ContestFileDialog(Handle(), kOfnFileMustExist));
}

void CQuilloDlg::RememberContest() {
    Settings().WriteString(kContestsSection, kLastKey, contestPath);
}

void CQuilloDlg::KeepCatalogue() { SeedCommandCatalogue(Settings()); }

void CQuilloDlg::OnNewContest() {
    const std::optional<std::string> path = AskForContestFile(FileDialogKind::Save);
    if (!path) return;
    // A file that cannot be made stays unnamed: the panel keeps the contest it has.
    if (!platform_.system.WriteWholeFile(*path, "")) {
        const std::uint32_t error = platform_.system.GetLastError();
        platform_.dialogs.MessageBoxA(Handle(), FileErrorMessage(error, *path), "Quillo",
                                      kMbOk | kMbIconExclamation);
        return;
    }
    contestPath = *path;
    for (const auto& [key, definition] : kNewContestButtons) {
        Contest().WriteString(kButtonMapSection, key, definition);
    }
    // The file emptied may have been the settings file: the dialog's wizard lists from it.
    KeepCatalogue();
    // The dialog takes its button count from the panel: it shows the eight new ones.
    buttonCount = 8;
    ShowConfiguration();
    RememberContest();
    LoadButtons();
    LayoutPanel();
}

void CQuilloDlg::OnSaveContestAs() {
    const std::optional<std::string> path = AskForContestFile(FileDialogKind::Save);
    if (!path) return;
    // The operator confirmed replacing an existing file in the save dialog. Onto another
    // drive, a USB stick, a rename cannot reach: there the file is copied and then deleted.
    if (!platform_.system.MoveFileExA(contestPath, *path,
                                      kMoveFileReplaceExisting | kMoveFileCopyAllowed)) {
        const std::uint32_t error = platform_.system.GetLastError();
        platform_.dialogs.MessageBoxA(Handle(), FileErrorMessage(error, contestPath), "Quillo",
                                      kMbOk | kMbIconExclamation);
        return;
    }
    contestPath = *path;
    RememberContest();
    KeepCatalogue();
}

void CQuilloDlg::OnOpenContest() {
    const std::optional<std::string> path = AskForContestFile(FileDialogKind::Open);
    if (!path) return;
    contestPath = *path;
    RememberContest();
    LoadButtons();
    LayoutPanel();
}

}  // namespace quillo
