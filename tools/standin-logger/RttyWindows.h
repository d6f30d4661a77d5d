// The RTTY side: for each set k an Rttyrite window, its keyboard-transmit window and a
// receiver window, all serving radio k.
#pragma once

#include "tools/standin-logger/StandIn.h"

namespace standin {

// Makes the sets the options ask for, where they ask, in the Z order they ask.
void CreateRttyWindows(StandIn& standIn);

// Shows the keyboard-transmit window of a radio's set, if it has one.
void ShowRttyKeyboard(StandIn& standIn, int radio);

}  // namespace standin
