#include "platform/sim/SimCommonDialogs.h"

#include "platform/Win32Constants.h"

namespace quillo::sim {

int SimCommonDialogs::MessageBoxA(WindowHandle, const std::string& text,
                                  const std::string& caption, std::uint32_t) {
    journal_.Add("messagebox " + caption + ": " + text);
    if (messageBoxAnswers.empty()) return kIdOk;
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

std::optional<std::string> SimCommonDialogs::NextFileAnswer() {
    if (fileDialogAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    return answer;
}

std::optional<std::string> SimCommonDialogs::GetOpenFileNameA(const FileDialogRequest&) {
    journal_.Add("filedialog open");
    return NextFileAnswer();
}

std::optional<std::string> SimCommonDialogs::GetSaveFileNameA(const FileDialogRequest&) {
    journal_.Add("filedialog save");
    return NextFileAnswer();
}

std::optional<LogFont> SimCommonDialogs::ChooseFontA(WindowHandle, const LogFont&) {
    journal_.Add("fontdialog");
    if (fontDialogAnswers.empty()) return std::nullopt;
    std::optional<LogFont> answer = fontDialogAnswers.front();
    fontDialogAnswers.pop_front();
    return answer;
}

}  // namespace quillo::sim
