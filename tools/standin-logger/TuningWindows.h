// The tuning windows beside the RTTY receivers: "WriteLog CW Receiver", "WriteLog PSK
// Control" and "RTTY Control panel", which the panel raises and lowers.
#pragma once

#include "tools/standin-logger/StandIn.h"

namespace standin {

void CreateTuningWindows(StandIn& standIn);

}  // namespace standin
