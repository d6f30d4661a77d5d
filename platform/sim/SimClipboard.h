// The clipboard: its text, whether it is open, and who opened it.
#pragma once

#include <optional>
#include <string>

#include "platform/Clipboard.h"
#include "platform/sim/Journal.h"

namespace quillo::sim {

class SimClipboard final : public Clipboard {
public:
    explicit SimClipboard(Journal& journal) : journal_(journal) {}

    std::optional<std::string> text;
    bool IsOpen() const { return open_; }

    bool OpenClipboard(WindowHandle owner) override;
    std::optional<std::string> GetClipboardText() override;
    bool CloseClipboard() override;

private:
    Journal& journal_;
    bool open_ = false;
};

}  // namespace quillo::sim
