// Numbers on the driver's command line: decimal, 0x hex, or a Win32 name (WM_COMMAND,
// SC_CLOSE, VK_RETURN, VK_F1 ...) so that tests read like the messages they send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace driver {

std::optional<std::int64_t> ParseValue(const std::string& text);

}  // namespace driver
