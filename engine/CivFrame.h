// The Icom CI-V "operating frequency" report a radio's frequency goes out in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillo {

using CivFrame = std::array<std::uint8_t, 11>;

// The frame for a status text such as "14025 CW": the frequency in whole kilohertz
// before the first space. A text whose frequency field (after any leading blanks) is
// empty or holds anything but digits, or a frequency of 10 GHz or more that the frame's
// seven kilohertz digits cannot hold, gives no frame: a wrong frequency would retune the
// device, no frame leaves it where it is.
std::optional<CivFrame> BuildCivFrame(std::string_view statusText);

}  // namespace quillo
