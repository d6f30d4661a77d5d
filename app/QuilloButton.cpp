#include "app/QuilloButton.h"

#include "platform/Win32Constants.h"

namespace quillo {
namespace {
// Labels are read through the same 128 characters as the definitions they come from.
constexpr int kLabelBuffer = 128;
}  // namespace

void CQuilloButton::DrawItem(const DrawItemInfo& item) {
    if (graphics_ == nullptr) return;
    const bool pressed = (item.state & kOdsSelected) != 0;
    graphics_->DrawFrameControl(item.dc, item.rect, kDfcButton,
                                kDfcsButtonPush | (pressed ? kDfcsPushed : 0));
    const std::string label = GetText(kLabelBuffer);
    const Colour previous = graphics_->SetTextColor(item.dc, textColour);
    // No DT_NOPREFIX: "&" underlines the next letter, as the operator wrote it.
    graphics_->DrawTextA(item.dc, label, item.rect, kDtCenter | kDtVCenter | kDtSingleLine);
    graphics_->SetTextColor(item.dc, previous);
}

}  // namespace quillo
