// Message boxes and the file and font dialogs answer from a script the test wrote.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommonDialogs.h"
#include "platform/sim/Journal.h"

namespace quillo::sim {

class SimCommonDialogs final : public CommonDialogs {
public:
    explicit SimCommonDialogs(Journal& journal) : journal_(journal) {}

    // Answers in the order the dialogs open; with none left, a box answers IDOK and a
    // file or font dialog is cancelled.
    std::deque<int> messageBoxAnswers;
    std::deque<std::optional<std::string>> fileDialogAnswers;
    std::deque<std::optional<LogFont>> fontDialogAnswers;
    // What each file dialog was asked for, and what the last font chooser started from.
    std::vector<FileDialogRequest> fileRequests;
    LogFont lastFontShown;
    // Each box's buttons and icon, in the order the boxes opened.
    std::vector<std::uint32_t> messageBoxStyles;

    int MessageBoxA(WindowHandle owner, const std::string& text, const std::string& caption,
                    std::uint32_t type) override;
    std::optional<std::string> GetOpenFileNameA(const FileDialogRequest& request) override;
    std::optional<std::string> GetSaveFileNameA(const FileDialogRequest& request) override;
    std::optional<LogFont> ChooseFontA(WindowHandle owner, const LogFont& font,
                                       std::uint32_t flags) override;

private:
    std::optional<std::string> NextFileAnswer(const char* kind, const FileDialogRequest& request);

    Journal& journal_;
};

}  // namespace quillo::sim
