// Numbers read from text the way strtol and strtoul read them, for every number the
// system takes from a contest file, a definition or a command string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillo {

struct LeadingNumber {
    std::int64_t value = 0;  // already clamped to the requested range
    std::size_t length = 0;  // characters consumed; 0 when no digits were found
};

// strtol with a 32-bit long: leading white space, one sign, digits of the base (for base
// 16 an optional "0x"); stops at the first other character; out-of-range values clamp
// to INT32_MIN / INT32_MAX.
LeadingNumber ReadLeadingInt32(std::string_view text, int base);

// strtoul with a 32-bit unsigned long: as above, a minus sign negates modulo 2^32, and
// values past 0xFFFFFFFF clamp to it.
LeadingNumber ReadLeadingUInt32(std::string_view text, int base);

}  // namespace quillo
