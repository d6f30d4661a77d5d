// writelog.ini in the Windows folder: where the RTTY windows stand, and the last log.
#pragma once

#include <string>

#include "tools/standin-logger/StandIn.h"

namespace standin {

// Writes the positions of the Rttyrite windows ("Rttyrite", "Rttyrite2", ...) and of the
// receiver windows ("Scope", "Scope2", ...) as they stand, removes the sections of sets
// that do not exist (all of them with --no-ini-positions), writes "Recent File List"/
// "File1" and makes the log's folder. Returns what failed, or "".
std::string WriteWritelogIni(const StandIn& standIn);

}  // namespace standin
