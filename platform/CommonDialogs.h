// Modal things the system asks the platform for: message boxes, the open and save file
// dialogs and the font chooser.
#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"

namespace quillo {

struct FileDialogRequest {
    WindowHandle owner = 0;
    std::string filter;       // "Contest Files (*.ini)|*.ini|..." style pairs
    std::string defaultExtension;
    std::string initialPath;
    std::uint32_t flags = 0;  // OFN_ flags
};

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;

    virtual int MessageBoxA(WindowHandle owner, const std::string& text,
                            const std::string& caption, std::uint32_t type) = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<std::string> GetOpenFileNameA(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> GetSaveFileNameA(const FileDialogRequest& request) = 0;
    // Starts from `font`, with CF_ flags; the chosen font, or nothing when the user cancels.
    virtual std::optional<LogFont> ChooseFontA(WindowHandle owner, const LogFont& font,
                                               std::uint32_t flags) = 0;
};

}  // namespace quillo
