// Any text as a chord from the Hotkeys section: a chord that parses is one key and
// RegisterHotKey's modifiers, one with Ctrl, Alt or Win unless its key stands alone, and
// it formats to the one spelling, which parses back to the same chord; a refusal of a
// text that is not blank says why.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/Win32Constants.h"
#include "store/Hotkeys.h"

namespace {

using quillo::fuzz::Check;

constexpr std::uint32_t kAnyModifier =
    quillo::kModAlt | quillo::kModControl | quillo::kModShift | quillo::kModWin;
// F13 to F24: no keyboard types them by chance.
constexpr std::uint32_t kF13 = 0x7C;
constexpr std::uint32_t kF24 = 0x87;

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quillo::fuzz::Bytes(data, size);
    const quillo::ParsedChord parsed = quillo::ParseChord(text);
    if (!parsed.chord) {
        Check(parsed.problem.empty() == std::all_of(text.begin(), text.end(), IsBlank));
        return 0;
    }
    const quillo::HotkeyChord chord = *parsed.chord;
    Check(parsed.problem.empty());
    Check((chord.modifiers & ~kAnyModifier) == 0);
    Check(chord.virtualKey > 0 && chord.virtualKey <= 0xFE);
    const bool standsAlone = chord.virtualKey >= kF13 && chord.virtualKey <= kF24;
    Check(standsAlone ||
          (chord.modifiers & (quillo::kModControl | quillo::kModAlt | quillo::kModWin)) != 0);

    const std::string written = quillo::FormatChord(chord);
    const quillo::ParsedChord again = quillo::ParseChord(written);
    Check(again.chord == chord && again.problem.empty());
    Check(quillo::FormatChord(*again.chord) == written);
    return 0;
}
