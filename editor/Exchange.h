// The exchange between a dialog's fields and its controls, one function per kind of
// control. Showing puts the field into the control; reading takes it back, and a
// control that cannot be read stops the exchange: the fields after it keep theirs.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialog.h"

namespace quillo {

// An edit's whole text.
void ExchangeText(DataExchange& exchange, int controlId, std::string& value);
// A check box: 1 ticked, 0 clear; a value outside 0 to 2 shows as 0, and becomes 0.
void ExchangeCheck(DataExchange& exchange, int controlId, int& value);
// A number in an edit, read from the first 63 characters as scanf's "%u" and "%d" read
// it: leading blanks skipped, anything after the number ignored. No number at all tells
// the user so, puts the focus on the control with its text selected, and stops.
void ExchangeUnsigned(DataExchange& exchange, int controlId, std::uint32_t& value);
void ExchangeSigned(DataExchange& exchange, int controlId, std::int32_t& value);
// A list's chosen text. Showing picks the first entry that begins with the field, in
// any case, and no entry when none does; reading with nothing chosen leaves the field
// alone, so a value the list does not offer survives the dialog.
void ExchangeListText(DataExchange& exchange, int controlId, std::string& value);
// A hotkey control's chord, as "Ctrl+Alt+3" or "" for none. Reading leaves the field
// alone while the control still shows it: a chord it cannot show (Win, or text that is
// no chord) survives the dialog until the user presses another.
void ExchangeHotkey(DataExchange& exchange, int controlId, std::string& value);
// A list's chosen index, -1 for none.
void ExchangeListIndex(DataExchange& exchange, int controlId, int& value);

}  // namespace quillo
