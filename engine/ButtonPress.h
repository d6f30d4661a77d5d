// A button press: the panel's command string run against the logger, and the typing of
// text into the logger's keyboard-transmit window that text items and scratch pads share.
#pragma once

#include <string_view>

#include "engine/CommandContext.h"

namespace quillo {

// The active radio and the logger's windows as they are now (the discovery pass runs
// with the operating mode the refresh found).
void RefreshLogger(const CommandContext& context);

// Refreshes, warns when the logger is not running (the press still runs), performs every
// item and, when a bracketed item asks for it, hands the logger back its QSO entry.
void PressCommandString(const CommandContext& context, std::string_view commands);

// "Edit/Goto QSO" to the logger: its focus goes back to the QSO entry.
void PostGotoQso(const CommandContext& context);

// Types `text` into the active radio's keyboard-transmit window (RTTY) or the CW keyboard
// window (CW); returns 1 in phone mode, where it does nothing, else 0.
int SendKeyboardText(const CommandContext& context, std::string_view text);

}  // namespace quillo
