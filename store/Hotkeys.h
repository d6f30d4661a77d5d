// A button's hotkey: a chord of modifiers and one key, as the operator writes it in the
// contest file's "Hotkeys" section ("Ctrl+Alt+3", "Ctrl+Shift+F5", "Alt+Num 3").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Win32Constants.h"
#include "store/ContestFile.h"
#include "store/Profile.h"

namespace quillo {

inline constexpr char kHotkeysSection[] = "Hotkeys";

// RegisterHotKey's values: MOD_ flags and a virtual key.
struct HotkeyChord {
    std::uint32_t modifiers = 0;
    std::uint32_t virtualKey = 0;
    bool operator==(const HotkeyChord&) const = default;
};

struct ParsedChord {
    std::optional<HotkeyChord> chord;  // nothing for an empty text or a refused one
    std::string problem;               // why a non-empty text was refused
};

// Modifiers in any order and case ("Ctrl", "Control", "Alt", "Shift", "Win"), "+"
// between the parts, one key: a letter, a digit, F1 to F24, "Num 0" to "Num 9",
// "Num *", "Num +", "Num -", "Num .", "Num /", or a named key. A chord needs Ctrl, Alt
// or Win, except F13 to F24, which no keyboard types by itself.
ParsedChord ParseChord(std::string_view text);

// The one spelling written: "Ctrl+Alt+Shift+Win+Key", the parts present.
std::string FormatChord(const HotkeyChord& chord);

// The stored chord text of buttons 0 to count - 1, "" where a button has none.
std::array<std::string, kMaxButtons> ReadHotkeyTexts(const ProfileFile& contest,
                                                     std::uint32_t count);

}  // namespace quillo
