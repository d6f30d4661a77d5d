#include "engine/CivFrame.h"

#include <algorithm>

namespace quillo {
namespace {

constexpr std::size_t kFrameDigits = 7;

}  // namespace

std::optional<CivFrame> BuildCivFrame(std::string_view statusText) {
    const std::size_t start = statusText.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view digits = statusText.substr(start);
    digits = digits.substr(0, digits.find(' '));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // Seven digits of kilohertz fill the five BCD bytes (up to 9.999999 GHz). A higher
    // frequency would lose its top digits and retune the device to another band (10368000
    // would go out as 368 MHz): it sends nothing, like a text without a frequency.
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    if (digits.size() - leadingZeros > kFrameDigits) return std::nullopt;
    // d0 is the kilohertz digit; positions left of the first digit count as 0.
    const auto digit = [&digits](std::size_t fromRight) -> std::uint8_t {
        if (fromRight >= digits.size()) return 0;
        return static_cast<std::uint8_t>(digits[digits.size() - 1 - fromRight] - '0');
    };
    // Preamble, to all, from 0x56, command 0, five BCD bytes least significant first, end.
    return CivFrame{0xFE, 0xFE, 0x00, 0x56, 0x00, 0x00,
                    static_cast<std::uint8_t>(digit(0) << 4),
                    static_cast<std::uint8_t>(digit(2) << 4 | digit(1)),
                    static_cast<std::uint8_t>(digit(4) << 4 | digit(3)),
                    static_cast<std::uint8_t>(digit(6) << 4 | digit(5)),
                    0xFD};
}

}  // namespace quillo
