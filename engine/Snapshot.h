// Macro 35, "SAVERTTYRITE": the active radio's Rttyrite text saved to a file beside the
// logger's most recent log.
#pragma once

#include "engine/CommandContext.h"

namespace quillo {

// Has the active radio's Rttyrite window copy its text, then writes the clipboard
// text to "<folder>\Snap<radio>T<YYYYMMDDHHMMSS>.log" (UTC) with CR LF line ends.
// A file that cannot be written is reported in a box once the clipboard is released.
void SaveRttyriteSnapshot(const CommandContext& context);

}  // namespace quillo
