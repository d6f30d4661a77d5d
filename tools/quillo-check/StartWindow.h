// What the operator sees first when they double-click QuilloCheck.exe: what the check will
// do, what to close first, and the optional pair of serial ports, before anything moves.
#pragma once

#include <windows.h>

#include <optional>

#include "tools/quillo-check/PortChoice.h"

namespace quillo::check {

inline constexpr char kStartTitle[] = "QuilloCheck";
// The start window's controls, which the end-to-end test fills and presses.
inline constexpr int kSendPortId = 201;
inline constexpr int kReadPortId = 202;

// The ports to check (both empty for none) once the operator presses Start, or nothing
// when they close the window. `given` fills the two fields, as the command line named them.
std::optional<PortPair> AskToStart(HINSTANCE instance, const PortPair& given);

}  // namespace quillo::check
