// The logger's main window: its title holds " - WriteLog", it takes every command, and it
// holds the entry bar directly, in one of its four dock bars, or in a floating frame.
#pragma once

#include "tools/standin-logger/StandIn.h"

namespace standin {

// Makes the main window, its dock bars, the entry bar where the options put it, and the
// floating frame when the bar floats.
void CreateMainWindow(StandIn& standIn);

}  // namespace standin
