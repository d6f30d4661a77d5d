// The clipboard, read as CF_TEXT.
#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"

namespace quillo {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual bool OpenClipboard(WindowHandle owner) = 0;
    // GetClipboardData(CF_TEXT) with GlobalLock/GlobalUnlock; nothing when no text.
    virtual std::optional<std::string> GetClipboardText() = 0;
    virtual bool CloseClipboard() = 0;
};

}  // namespace quillo
