// Any status text to a CI-V frame: a frame comes only from a text whose frequency field is
// all digits and below 10 GHz, and between its fixed bytes it carries that frequency in
// kilohertz, one decimal digit to a nibble.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/CivFrame.h"
#include "fuzz/FuzzCheck.h"

namespace {

using quillo::fuzz::Check;

// The field before the first space, once the leading blanks are passed.
std::string_view FrequencyField(std::string_view status) {
    const std::size_t start = status.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const std::string_view field = status.substr(start);
    return field.substr(0, field.find(' '));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The frequency in hertz from the frame's five BCD bytes, least significant first.
std::uint64_t FrameHertz(const quillo::CivFrame& frame) {
    std::uint64_t hertz = 0;
    for (std::size_t i = 9; i >= 5; --i) {
        const unsigned high = frame[i] >> 4;
        const unsigned low = frame[i] & 0x0F;
        Check(high <= 9 && low <= 9);
        hertz = hertz * 100 + high * 10 + low;
    }
    return hertz;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view status = quillo::fuzz::Bytes(data, size);
    const std::optional<quillo::CivFrame> frame = quillo::BuildCivFrame(status);
    const std::string_view field = FrequencyField(status);
    const bool digits = !field.empty() && std::all_of(field.begin(), field.end(), IsDigit);
    const std::string_view significant =
        field.substr(std::min(field.find_first_not_of('0'), field.size()));
    Check(frame.has_value() == (digits && significant.size() <= 7));
    if (!frame) return 0;

    const quillo::CivFrame& f = *frame;
    Check(f[0] == 0xFE && f[1] == 0xFE && f[2] == 0x00 && f[3] == 0x56 && f[4] == 0x00 &&
          f[10] == 0xFD);
    std::uint64_t kilohertz = 0;
    for (const char c : significant) kilohertz = kilohertz * 10 + static_cast<unsigned>(c - '0');
    Check(FrameHertz(f) == kilohertz * 1000);
    return 0;
}
