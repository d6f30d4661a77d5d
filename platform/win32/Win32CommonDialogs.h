// Message boxes, the open and save file dialogs and the font chooser (user32, comdlg32).
#pragma once

#include "platform/CommonDialogs.h"

namespace quillo::win32 {

class Win32CommonDialogs final : public CommonDialogs {
public:
    int MessageBoxA(WindowHandle owner, const std::string& text, const std::string& caption,
                    std::uint32_t type) override;
    std::optional<std::string> GetOpenFileNameA(const FileDialogRequest& request) override;
    std::optional<std::string> GetSaveFileNameA(const FileDialogRequest& request) override;
    std::optional<LogFont> ChooseFontA(WindowHandle owner, const LogFont& font,
                                       std::uint32_t flags) override;
};

}  // namespace quillo::win32
