// Keyboard transmission: the CW keyboard window, and the command that opens the keyboard
// window of the focused radio's mode.
#pragma once

#include "tools/standin-logger/StandIn.h"

namespace standin {

// The window of class "QZVN_CW", unless the options leave it out.
void CreateCwKeyboard(StandIn& standIn);

// Shows the CW keyboard window when the focused radio's status text holds "CW", or that
// radio's RTTY keyboard-transmit window when it holds "FSK"; nothing otherwise.
void OpenKeyboard(StandIn& standIn);

}  // namespace standin
