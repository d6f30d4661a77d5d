// The serial ports check: what arrived on the far end of the operator's cable against the
// CI-V frame the panel sends for a radio's frequency.
#pragma once

#include <string>
#include <string_view>

namespace quillo::check {

// "" when `received` holds the frame for the status text (as "14025 CW"); else what came,
// in hex, for the report.
std::string FrameProblem(std::string_view received, std::string_view statusText);

}  // namespace quillo::check
