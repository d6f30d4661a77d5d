// Message boxes, the open and save file dialogs and the font chooser (user32, comdlg32).
#pragma once

#include "platform/CommonDialogs.h"

namespace quillo::win32 {

class Win32CommonDialogs final : public CommonDialogs {
public:
    Win32CommonDialogs() = default;
    Win32CommonDialogs(const Win32CommonDialogs&) = delete;
    Win32CommonDialogs& operator=(const Win32CommonDialogs&) = delete;
    ~Win32CommonDialogs() override;

    int MessageBoxA(WindowHandle owner, const std::string& text, const std::string& caption,
                    std::uint32_t type) override;
    std::optional<std::string> GetOpenFileNameA(const FileDialogRequest& request) override;
    std::optional<std::string> GetSaveFileNameA(const FileDialogRequest& request) override;
    std::optional<LogFont> ChooseFontA(WindowHandle owner, const LogFont& font,
                                       std::uint32_t flags) override;

private:
    // comdlg32 brings the shell and the print spooler with it, a third of the panel's
    // working set under Wine and much of its start, for dialogs an operator opens now and
    // then: it is loaded when one is first opened. Null, with a box shown, when it cannot be.
    void* Entry(WindowHandle owner, const char* name);

    void* comdlg32_ = nullptr;
};

}  // namespace quillo::win32
