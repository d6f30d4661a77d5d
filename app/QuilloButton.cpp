#include "app/QuilloButton.h"

#include "platform/Dpi.h"
#include "platform/Win32Constants.h"

namespace quillo {
namespace {
// Labels are read through the same 128 characters as the definitions they come from.
constexpr int kLabelBuffer = 128;
// The mark of a button that cannot work: a red square in the corner, inside the frame.
constexpr int kMarkInset = 3;
constexpr int kMarkSize = 6;
constexpr Colour kMarkColour = 0x0000FF;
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
    if (marked) {
        const int inset = ScaleToDpi(kMarkInset, dpi);
        const int size = ScaleToDpi(kMarkSize, dpi);
        const Rect corner{item.rect.left + inset, item.rect.top + inset,
                          item.rect.left + inset + size, item.rect.top + inset + size};
        graphics_->FillSolidRect(item.dc, corner, kMarkColour);
    }
}

}  // namespace quillo
