// The modal dialog class every window of the program derives from: created from a
// template, run in a modal loop, with a message table per class, data exchange between
// fields and controls, and owner-drawn controls that draw themselves.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>

#include "platform/Controls.h"
#include "platform/DialogHost.h"
#include "platform/DialogTemplate.h"
#include "platform/Platform.h"
#include "platform/Win32Constants.h"

namespace quillo {

inline constexpr std::uint32_t LowWord(WParam value) { return value & 0xFFFF; }
inline constexpr std::uint32_t HighWord(WParam value) { return (value >> 16) & 0xFFFF; }
inline constexpr WParam MakeWParam(std::uint32_t low, std::uint32_t high) {
    return (static_cast<WParam>(high & 0xFFFF) << 16) | (low & 0xFFFF);
}
// A mouse message's point: signed 16-bit coordinates, as GET_X_LPARAM reads them.
inline constexpr Point PointFromLParam(LParam value) {
    return {static_cast<std::int16_t>(value & 0xFFFF), static_cast<std::int16_t>((value >> 16) & 0xFFFF)};
}

class Dialog;

// One exchange between a dialog's fields and its controls (DoDataExchange).
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate)
        : dialog_(dialog), saveAndValidate_(saveAndValidate) {}

    Dialog& dialog() const { return dialog_; }
    bool SaveAndValidate() const { return saveAndValidate_; }
    // A control that cannot be read stops the exchange; the fields after it keep theirs.
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }

private:
    Dialog& dialog_;
    bool saveAndValidate_;
    bool failed_ = false;
};

// One line of a class's message table. For WM_COMMAND the line matches a control id in
// [firstId, lastId] with the given notification code; WM_SYSCOMMAND lines match the
// command id; every other line matches its message alone.
template <class T>
struct MessageEntry {
    MessageId message = 0;
    LResult (T::*handler)(WParam, LParam) = nullptr;
    std::uint32_t firstId = 0;
    std::uint32_t lastId = 0;
    std::uint32_t notification = 0;
};

template <class T>
std::optional<LResult> DispatchMessageTable(T& target, std::span<const MessageEntry<T>> table,
                                            MessageId message, WParam wParam, LParam lParam) {
    for (const MessageEntry<T>& entry : table) {
        if (entry.message != message) continue;
        if (message == kWmCommand &&
            (LowWord(wParam) < entry.firstId || LowWord(wParam) > entry.lastId ||
             HighWord(wParam) != entry.notification)) {
            continue;
        }
        return (target.*entry.handler)(wParam, lParam);
    }
    return std::nullopt;
}

class Dialog {
public:
    Dialog(const Platform& platform, const DialogTemplate& dialogTemplate, WindowHandle parent);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // Creates the window, runs the modal loop, destroys the window; the EndDialog result,
    // or -1 when the window could not be created.
    int DoModal();
    void EndDialog(int result);
    WindowHandle Handle() const { return handle_; }
    WindowHandle Parent() const { return parent_; }
    const Platform& platform() const { return platform_; }

    // Fields into controls (false) or controls into fields (true); false when a control
    // could not be read.
    bool UpdateData(bool saveAndValidate);

    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& exchange);
    // True when the message was taken and must not be dispatched.
    virtual bool PreTranslateMessage(const WindowMessage& message);
    virtual bool DestroyWindow();

protected:
    // The class's message table; nothing when the class does not handle the message.
    virtual std::optional<LResult> OnMessage(MessageId message, WParam wParam, LParam lParam);
    // The default processing of the message being handled now.
    LResult Default();
    // The dialog manager's processing of the message being handled now, as for a message
    // the class leaves unhandled: on WM_DPICHANGED it rescales the dialog, its controls and
    // their font. The class can then follow with its own.
    LResult DialogManagerDefault();
    // WM_DRAWITEM for this control's id goes to its DrawItem.
    void AddOwnerDrawControl(OwnerDrawButton& control);
    void RemoveOwnerDrawControl(int controlId);

    const Platform& platform_;

private:
    std::optional<LResult> Procedure(WindowHandle window, MessageId message, WParam wParam,
                                     LParam lParam);

    const DialogTemplate& template_;
    WindowHandle parent_;
    WindowHandle handle_ = 0;
    WindowMessage current_;
    MessageId leftToDialogManager_ = 0;  // the message DialogManagerDefault hands back
    bool exchanging_ = false;
    std::map<int, OwnerDrawButton*> ownerDrawControls_;
};

}  // namespace quillo
