#include "store/Numbers.h"

#include <cctype>
#include <limits>

namespace quillo {
namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

struct Scan {
    bool negative = false;
    bool overflow = false;  // magnitude passed `limit`
    std::uint64_t magnitude = 0;
    std::size_t length = 0;
};

// The common part of strtol and strtoul: the magnitude is saturated at `limit` + 1 so
// that arbitrarily long digit runs cannot overflow.
Scan ScanNumber(std::string_view text, int base, std::uint64_t limit) {
    Scan scan;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        scan.negative = text[i] == '-';
        ++i;
    }
    // "0x" counts only when a hex digit follows; otherwise the "0" alone is the number.
    if (base == 16 && i + 2 < text.size() && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X') && DigitValue(text[i + 2]) < 16) {
        i += 2;
    }
    const std::size_t firstDigit = i;
    while (i < text.size() && DigitValue(text[i]) < base) {
        if (!scan.overflow) {
            scan.magnitude = scan.magnitude * static_cast<std::uint64_t>(base) +
                             static_cast<std::uint64_t>(DigitValue(text[i]));
            if (scan.magnitude > limit) scan.overflow = true;
        }
        ++i;
    }
    scan.length = i == firstDigit ? 0 : i;
    if (scan.length == 0) scan.negative = false;
    return scan;
}

}  // namespace

LeadingNumber ReadLeadingInt32(std::string_view text, int base) {
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 31;  // |INT32_MIN|
    const Scan scan = ScanNumber(text, base, kMaxMagnitude);
    LeadingNumber result;
    result.length = scan.length;
    if (scan.negative) {
        result.value = scan.overflow ? std::numeric_limits<std::int32_t>::min()
                                     : -static_cast<std::int64_t>(scan.magnitude);
    } else {
        result.value = (scan.overflow || scan.magnitude > kMaxMagnitude - 1)
                           ? std::numeric_limits<std::int32_t>::max()
                           : static_cast<std::int64_t>(scan.magnitude);
    }
    return result;
}

LeadingNumber ReadLeadingUInt32(std::string_view text, int base) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    const Scan scan = ScanNumber(text, base, kMax);
    LeadingNumber result;
    result.length = scan.length;
    if (scan.overflow) {
        result.value = static_cast<std::int64_t>(kMax);
    } else {
        const std::uint32_t magnitude = static_cast<std::uint32_t>(scan.magnitude);
        result.value = scan.negative ? static_cast<std::uint32_t>(0u - magnitude) : magnitude;
    }
    return result;
}

}  // namespace quillo
