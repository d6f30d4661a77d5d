#include "platform/sim/SimClipboard.h"

namespace quillo::sim {

bool SimClipboard::OpenClipboard(WindowHandle owner) {
    journal_.Add("clipboard open " + std::to_string(owner));
    // A second open fails, as it does while another window holds the clipboard.
    if (open_) return false;
    open_ = true;
    return true;
}

std::optional<std::string> SimClipboard::GetClipboardText() {
    journal_.Add("clipboard read");
    if (!open_) return std::nullopt;
    return text;
}

bool SimClipboard::CloseClipboard() {
    journal_.Add("clipboard close");
    const bool wasOpen = open_;
    open_ = false;
    return wasOpen;
}

}  // namespace quillo::sim
