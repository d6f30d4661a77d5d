// The boxes that the logger's commands open: "WriteLog" with Yes (6) and No (7), "Edit
// Packet Spot" with OK (1), and the "WAE" QTC window with its controls 1 and 1003. They
// are modeless, so the panel can find them by title and click their buttons.
#pragma once

#include "tools/standin-logger/StandIn.h"

namespace standin {

// Opens the "WriteLog" box with a question, or puts the question in the one that is open.
void OpenWriteLogBox(StandIn& standIn, const char* question);

void OpenPacketSpotBox(StandIn& standIn);

void OpenWaeWindow(StandIn& standIn);

}  // namespace standin
