#include "editor/Exchange.h"

#include "store/Hotkeys.h"
#include "store/Numbers.h"

namespace quillo {
namespace {

// Numbers are read from at most this many characters of their field; list entries
// are no longer.
constexpr int kNumberBuffer = 64;
constexpr int kListTextBuffer = 64;
// The message boxes of the framework carry the program's name.
constexpr char kCaption[] = "Quillo";

void AttachTo(Control& control, const DataExchange& exchange, int controlId) {
    control.Attach(exchange.dialog().platform().windows, exchange.dialog().Handle(), controlId);
}

// The user's number is not one: say so, and leave them in the field to fix it.
void RefuseNumber(DataExchange& exchange, const Edit& edit, const char* prompt) {
    exchange.dialog().platform().dialogs.MessageBoxA(exchange.dialog().Handle(), prompt, kCaption,
                                                     kMbOk | kMbIconExclamation);
    edit.SetFocus();
    edit.SetSel(0, -1);
    exchange.Fail();
}

template <class Number, class Read>
void ExchangeNumber(DataExchange& exchange, int controlId, Number& value, const char* prompt,
                    Read read) {
    if (exchange.Failed()) return;
    Edit edit;
    AttachTo(edit, exchange, controlId);
    if (!exchange.SaveAndValidate()) {
        edit.SetText(std::to_string(value));
        return;
    }
    const LeadingNumber number = read(edit.GetText(kNumberBuffer));
    if (number.length == 0) {
        RefuseNumber(exchange, edit, prompt);
        return;
    }
    value = static_cast<Number>(number.value);
}

}  // namespace

void ExchangeText(DataExchange& exchange, int controlId, std::string& value) {
    if (exchange.Failed()) return;
    Edit edit;
    AttachTo(edit, exchange, controlId);
    if (exchange.SaveAndValidate()) {
        value = edit.GetWholeText();
    } else {
        edit.SetText(value);
    }
}

void ExchangeCheck(DataExchange& exchange, int controlId, int& value) {
    if (exchange.Failed()) return;
    Button box;
    AttachTo(box, exchange, controlId);
    if (exchange.SaveAndValidate()) {
        value = box.IsChecked() ? 1 : 0;
        return;
    }
    if (value < 0 || value > 2) value = 0;
    box.SetCheck(value == 1);
}

void ExchangeUnsigned(DataExchange& exchange, int controlId, std::uint32_t& value) {
    ExchangeNumber(exchange, controlId, value, "Enter a positive integer.",
                   [](std::string_view text) { return ReadLeadingUInt32(text, 10); });
}

void ExchangeSigned(DataExchange& exchange, int controlId, std::int32_t& value) {
    ExchangeNumber(exchange, controlId, value, "Enter an integer.",
                   [](std::string_view text) { return ReadLeadingInt32(text, 10); });
}

void ExchangeListText(DataExchange& exchange, int controlId, std::string& value) {
    if (exchange.Failed()) return;
    ComboBox list;
    AttachTo(list, exchange, controlId);
    if (!exchange.SaveAndValidate()) {
        // A value no entry offers leaves the list without a choice, never showing an
        // entry the field does not hold.
        if (!list.SelectString(value)) list.SetCurSel(-1);
        return;
    }
    const int chosen = list.GetCurSel();
    if (chosen >= 0) value = list.GetItemText(chosen, kListTextBuffer);
}

namespace {

// The control's value: the key in the low byte, HOTKEYF_ flags in the next.
std::uint32_t ControlValue(const std::string& text) {
    const std::optional<HotkeyChord> chord = ParseChord(text).chord;
    if (!chord) return 0;
    std::uint32_t flags = 0;
    if ((chord->modifiers & kModShift) != 0) flags |= kHotkeyfShift;
    if ((chord->modifiers & kModControl) != 0) flags |= kHotkeyfControl;
    if ((chord->modifiers & kModAlt) != 0) flags |= kHotkeyfAlt;
    return (chord->virtualKey & 0xFF) | (flags << 8);
}

std::string ChordText(std::uint32_t value) {
    if ((value & 0xFF) == 0) return "";
    const std::uint32_t flags = (value >> 8) & 0xFF;
    HotkeyChord chord{0, value & 0xFF};
    if ((flags & kHotkeyfShift) != 0) chord.modifiers |= kModShift;
    if ((flags & kHotkeyfControl) != 0) chord.modifiers |= kModControl;
    if ((flags & kHotkeyfAlt) != 0) chord.modifiers |= kModAlt;
    return FormatChord(chord);
}

}  // namespace

void ExchangeHotkey(DataExchange& exchange, int controlId, std::string& value) {
    if (exchange.Failed()) return;
    Control control;
    AttachTo(control, exchange, controlId);
    if (!exchange.SaveAndValidate()) {
        control.Send(kHkmSetHotKey, ControlValue(value), 0);
        return;
    }
    const auto shown = static_cast<std::uint32_t>(control.Send(kHkmGetHotKey, 0, 0) & 0xFFFF);
    if (shown != ControlValue(value)) value = ChordText(shown);
}

void ExchangeListIndex(DataExchange& exchange, int controlId, int& value) {
    if (exchange.Failed()) return;
    ComboBox list;
    AttachTo(list, exchange, controlId);
    if (exchange.SaveAndValidate()) {
        value = list.GetCurSel();
    } else {
        list.SetCurSel(value);
    }
}

}  // namespace quillo
