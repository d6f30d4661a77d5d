// The clipboard as CF_TEXT. An open clipboard is closed again when this object goes,
// so a forgotten CloseClipboard cannot lock other programs out of it.
#pragma once

#include "platform/Clipboard.h"

namespace quillo::win32 {

class Win32Clipboard final : public Clipboard {
public:
    Win32Clipboard() = default;
    Win32Clipboard(const Win32Clipboard&) = delete;
    Win32Clipboard& operator=(const Win32Clipboard&) = delete;
    ~Win32Clipboard() override;

    bool OpenClipboard(WindowHandle owner) override;
    std::optional<std::string> GetClipboardText() override;
    bool CloseClipboard() override;

private:
    bool open_ = false;
};

}  // namespace quillo::win32
