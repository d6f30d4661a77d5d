#include "platform/Dialog.h"

namespace quillo {

Dialog::Dialog(const Platform& platform, const DialogTemplate& dialogTemplate,
               WindowHandle parent)
    : platform_(platform), template_(dialogTemplate), parent_(parent) {}

Dialog::~Dialog() {
    if (handle_ != 0) platform_.windows.DestroyWindow(handle_);
}

int Dialog::DoModal() {
    handle_ = platform_.dialogHost.CreateDialogWindow(
        template_, parent_,
        [this](WindowHandle window, MessageId message, WParam wParam, LParam lParam) {
            return Procedure(window, message, wParam, lParam);
        });
    if (handle_ == 0) return -1;
    const int result = platform_.dialogHost.RunModalLoop(
        handle_, [this](const WindowMessage& message) { return PreTranslateMessage(message); });
    DestroyWindow();
    return result;
}

void Dialog::EndDialog(int result) {
    if (handle_ != 0) platform_.dialogHost.EndModalLoop(handle_, result);
}

bool Dialog::UpdateData(bool saveAndValidate) {
    // Controls changed by the exchange itself must not start their handlers.
    exchanging_ = true;
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    exchanging_ = false;
    return !exchange.Failed();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (UpdateData(true)) EndDialog(kIdOk);
}

void Dialog::OnCancel() { EndDialog(kIdCancel); }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::PreTranslateMessage(const WindowMessage&) { return false; }

bool Dialog::DestroyWindow() {
    if (handle_ == 0) return false;
    const bool destroyed = platform_.windows.DestroyWindow(handle_);
    handle_ = 0;
    return destroyed;
}

std::optional<LResult> Dialog::OnMessage(MessageId, WParam, LParam) { return std::nullopt; }

LResult Dialog::Default() {
    return platform_.dialogHost.DefaultProcessing(current_.window, current_.message,
                                                  current_.wParam, current_.lParam);
}

LResult Dialog::DialogManagerDefault() {
    const WindowMessage message = current_;
    const MessageId outer = leftToDialogManager_;
    leftToDialogManager_ = message.message;
    const LResult result = platform_.dialogHost.DialogManagerProcessing(
        message.window, message.message, message.wParam, message.lParam);
    leftToDialogManager_ = outer;
    return result;
}

void Dialog::AddOwnerDrawControl(OwnerDrawButton& control) {
    ownerDrawControls_[control.Id()] = &control;
}

void Dialog::RemoveOwnerDrawControl(int controlId) { ownerDrawControls_.erase(controlId); }

std::optional<LResult> Dialog::Procedure(WindowHandle window, MessageId message, WParam wParam,
                                         LParam lParam) {
    handle_ = window;
    // The dialog manager asks again about the message handed to it: this time it is its.
    if (message == leftToDialogManager_) return std::nullopt;
    const WindowMessage outer = current_;  // handlers may be re-entered by nested sends
    current_ = {window, message, wParam, lParam};
    std::optional<LResult> result;
    if (message == kWmInitDialog) {
        result = OnInitDialog() ? 1 : 0;
    } else if (message == kWmCommand && exchanging_) {
        result = 0;
    } else {
        result = OnMessage(message, wParam, lParam);
    }
    if (!result && message == kWmDrawItem) {
        const auto* item = reinterpret_cast<const DrawItemInfo*>(lParam);
        const auto found = item != nullptr ? ownerDrawControls_.find(item->controlId)
                                           : ownerDrawControls_.end();
        if (found != ownerDrawControls_.end()) {
            found->second->DrawItem(*item);
            result = 1;
        }
    }
    if (!result && message == kWmCommand && HighWord(wParam) == kBnClicked) {
        if (LowWord(wParam) == static_cast<std::uint32_t>(kIdOk)) {
            OnOK();
            result = 0;
        } else if (LowWord(wParam) == static_cast<std::uint32_t>(kIdCancel)) {
            OnCancel();
            result = 0;
        }
    }
    current_ = outer;
    return result;
}

}  // namespace quillo
