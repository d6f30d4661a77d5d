#include "platform/sim/SimCommonDialogs.h"

#include <cstdio>

#include "platform/Win32Constants.h"

namespace quillo::sim {

int SimCommonDialogs::MessageBoxA(WindowHandle, const std::string& text,
                                  const std::string& caption, std::uint32_t type) {
    journal_.Add("messagebox " + caption + ": " + text);
    messageBoxStyles.push_back(type);
    if (messageBoxAnswers.empty()) return kIdOk;
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

std::optional<std::string> SimCommonDialogs::NextFileAnswer(const char* kind,
                                                            const FileDialogRequest& request) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%X", static_cast<unsigned>(request.flags));
    journal_.Add(std::string("filedialog ") + kind + " owner " + std::to_string(request.owner) +
                 " flags " + flags + " ext " + request.defaultExtension + " filter " +
                 request.filter + " initial '" + request.initialPath + "'");
    fileRequests.push_back(request);
    if (fileDialogAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    return answer;
}

std::optional<std::string> SimCommonDialogs::GetOpenFileNameA(const FileDialogRequest& request) {
    return NextFileAnswer("open", request);
}

std::optional<std::string> SimCommonDialogs::GetSaveFileNameA(const FileDialogRequest& request) {
    return NextFileAnswer("save", request);
}

std::optional<LogFont> SimCommonDialogs::ChooseFontA(WindowHandle owner, const LogFont& font,
                                                     std::uint32_t flags) {
    char text[64];
    std::snprintf(text, sizeof text, "fontdialog owner %lu flags 0x%X",
                  static_cast<unsigned long>(owner), static_cast<unsigned>(flags));
    journal_.Add(text);
    lastFontShown = font;
    if (fontDialogAnswers.empty()) return std::nullopt;
    std::optional<LogFont> answer = fontDialogAnswers.front();
    fontDialogAnswers.pop_front();
    return answer;
}

}  // namespace quillo::sim
