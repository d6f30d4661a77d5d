#include "platform/Controls.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/Win32Constants.h"

namespace quillo {
namespace {

// Text of WM_GETTEXT / CB_GETLBTEXT: the control writes into a buffer of our size.
std::string ReadBounded(const Control& control, MessageId message, WParam wParam,
                        int bufferSize) {
    if (bufferSize <= 0 || !control.Exists()) return {};
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 1, '\0');
    const LResult count = control.Send(message, wParam, reinterpret_cast<LParam>(buffer.data()));
    if (count <= 0) return {};
    const std::string_view filled(
        buffer.data(), std::min<std::size_t>(static_cast<std::size_t>(count),
                                             static_cast<std::size_t>(bufferSize) - 1));
    return std::string(filled.substr(0, filled.find('\0')));
}

}  // namespace

bool Control::Create(WindowSystem& windows, const std::string& className,
                     const std::string& text, std::uint32_t style, const Rect& rect,
                     WindowHandle parent, int controlId) {
    Destroy();
    windows_ = &windows;
    parent_ = parent;
    id_ = controlId;
    handle_ = windows.CreateControl(className, text, style, rect, parent, controlId);
    return handle_ != 0;
}

void Control::Attach(WindowSystem& windows, WindowHandle parent, int controlId) {
    windows_ = &windows;
    parent_ = parent;
    id_ = controlId;
    handle_ = windows.GetDlgItem(parent, controlId);
}

void Control::Destroy() {
    if (windows_ != nullptr && handle_ != 0) windows_->DestroyWindow(handle_);
    handle_ = 0;
}

std::string Control::GetText(int bufferSize) const {
    return ReadBounded(*this, kWmGetText, static_cast<WParam>(bufferSize), bufferSize);
}

std::string Control::GetWholeText() const {
    const LResult length = Send(kWmGetTextLength, 0, 0);
    return length > 0 ? GetText(static_cast<int>(length) + 1) : std::string();
}

void Control::SetText(const std::string& text) const {
    if (Exists()) windows_->SetWindowTextA(handle_, text);
}

void Control::SetFont(FontHandle font, bool redraw) const {
    Send(kWmSetFont, font, redraw ? 1 : 0);
}

void Control::Move(const Rect& rect, bool repaint) const {
    if (Exists()) {
        windows_->MoveWindow(handle_, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
    }
}

void Control::Enable(bool enable) const {
    if (Exists()) windows_->EnableWindow(handle_, enable);
}

void Control::SetFocus() const {
    if (Exists()) windows_->SetFocus(handle_);
}

Rect Control::RectInParent() const {
    Rect rect;
    if (!Exists() || !windows_->GetWindowRect(handle_, &rect)) return {};
    Point topLeft{rect.left, rect.top};
    Point bottomRight{rect.right, rect.bottom};
    windows_->ScreenToClient(parent_, &topLeft);
    windows_->ScreenToClient(parent_, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Edit::SetSel(int start, int end) const {
    Send(kEmSetSel, static_cast<WParam>(start), static_cast<LParam>(end));
}

LResult Control::Send(MessageId message, WParam wParam, LParam lParam) const {
    if (!Exists()) return 0;
    return windows_->SendMessageA(handle_, message, wParam, lParam);
}

bool Button::IsChecked() const { return Send(kBmGetCheck, 0, 0) == kBstChecked; }

void Button::SetCheck(bool checked) const {
    Send(kBmSetCheck, checked ? kBstChecked : kBstUnchecked, 0);
}

void ListControl::ResetContent() const { Send(messages_.resetContent, 0, 0); }

int ListControl::AddString(const std::string& text) const {
    return static_cast<int>(Send(messages_.addString, 0, reinterpret_cast<LParam>(text.c_str())));
}

int ListControl::GetCount() const { return static_cast<int>(Send(messages_.getCount, 0, 0)); }

int ListControl::GetCurSel() const {
    return static_cast<int>(Send(messages_.getCurSel, 0, 0));
}

void ListControl::SetCurSel(int index) const {
    Send(messages_.setCurSel, static_cast<WParam>(index), 0);
}

std::string ListControl::GetItemText(int index, int bufferSize) const {
    if (index < 0 || index >= GetCount()) return {};
    // The item may be longer than the caller's buffer: ask its length first.
    const LResult length = Send(messages_.getTextLen, static_cast<WParam>(index), 0);
    if (length < 0) return {};
    std::string text = ReadBounded(*this, messages_.getText, static_cast<WParam>(index),
                                   static_cast<int>(length) + 1);
    text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(bufferSize - 1, 0))));
    return text;
}

void ListControl::SetItemData(int index, LParam data) const {
    Send(messages_.setItemData, static_cast<WParam>(index), data);
}

LParam ListControl::GetItemData(int index) const {
    return Send(messages_.getItemData, static_cast<WParam>(index), 0);
}

bool ListControl::SelectString(const std::string& prefix) const {
    // wParam -1: the search starts at the top of the list.
    return Send(messages_.selectString, static_cast<WParam>(-1),
                reinterpret_cast<LParam>(prefix.c_str())) != kCbErr;
}

ComboBox::ComboBox()
    : ListControl({kCbAddString, kCbResetContent, kCbGetCount, kCbGetCurSel, kCbSetCurSel,
                   kCbGetLbText, kCbGetLbTextLen, kCbSetItemData, kCbGetItemData,
                   kCbSelectString}) {}

ListBox::ListBox()
    : ListControl({kLbAddString, kLbResetContent, kLbGetCount, kLbGetCurSel, kLbSetCurSel,
                   kLbGetText, kLbGetTextLen, kLbSetItemData, kLbGetItemData,
                   kLbSelectString}) {}

}  // namespace quillo
