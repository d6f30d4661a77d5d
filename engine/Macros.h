// The 79 numbered macros: what a '<n>' item of a command string makes the logger do.
#pragma once

#include <string_view>

#include "engine/CommandContext.h"

namespace quillo {

// Runs the macro whose number the text starts with (read as strtol reads base 10); a
// number outside 1..79 runs nothing. Returns 0 after "Xmit On" (macro 6), which leaves
// the keyboard window in front, and 1 otherwise.
int RunMacro(const CommandContext& context, std::string_view text);

// Posts WM_COMMAND with the number the text starts with to the logger's main window.
// Always returns 1.
int PostLoggerCommand(const CommandContext& context, std::string_view text);

// The active radio's Rttyrite window (RttyriteWindowFor), without the contest's RTTY maps;
// null when none is known or the radio is out of range.
WindowHandle ActiveRttyriteWindow(const CommandContext& context);

}  // namespace quillo
