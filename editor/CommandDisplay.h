// How the configuration dialog shows a button's command string.
#pragma once

#include <string>
#include <string_view>

namespace quillo {

// A leading key item written with its command number shows in its function-key form:
// '[73716]' as "[F2]", '[74036]' as "[SF2]". Both forms post the same number, so the
// string means what it meant; the items after it are kept as they are.
std::string DisplayCommandString(std::string_view commands);

}  // namespace quillo
