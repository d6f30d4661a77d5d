#include "store/Hotkeys.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "store/SectionReads.h"

namespace quillo {
namespace {

// Chords are read through the same 128 characters as a definition.
constexpr std::uint32_t kChordBuffer = 128;

struct NamedKey {
    const char* name;  // as written; the first spelling of a key is the one written
    std::uint32_t virtualKey;
};

// Keys by name beyond letters, digits and F1 to F24.
constexpr NamedKey kNamedKeys[] = {
    {"Num 0", 0x60}, {"Num 1", 0x61}, {"Num 2", 0x62}, {"Num 3", 0x63}, {"Num 4", 0x64},
    {"Num 5", 0x65}, {"Num 6", 0x66}, {"Num 7", 0x67}, {"Num 8", 0x68}, {"Num 9", 0x69},
    {"Num *", 0x6A}, {"Num +", 0x6B}, {"Num -", 0x6D}, {"Num .", 0x6E}, {"Num /", 0x6F},
    {"Num Plus", 0x6B},
    {"Space", 0x20}, {"Page Up", 0x21}, {"PgUp", 0x21}, {"Page Down", 0x22}, {"PgDn", 0x22},
    {"End", 0x23}, {"Home", 0x24}, {"Left", 0x25}, {"Up", 0x26}, {"Right", 0x27},
    {"Down", 0x28}, {"Insert", 0x2D}, {"Ins", 0x2D}, {"Delete", 0x2E}, {"Del", 0x2E},
    {"Pause", 0x13}, {"Tab", 0x09},
};

constexpr std::uint32_t kF1 = 0x70;
constexpr std::uint32_t kF13 = 0x7C;
constexpr std::uint32_t kF24 = 0x87;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// "num 3", "num3" and "numpad 3" are one key: spaces inside a key name do not count.
std::string KeyForm(std::string_view text) {
    std::string form;
    for (const char c : Lower(text)) {
        if (c != ' ') form += c;
    }
    if (form.rfind("numpad", 0) == 0) form.replace(0, 6, "num");
    return form;
}

std::optional<std::uint32_t> KeyByName(std::string_view text) {
    const std::string form = KeyForm(text);
    if (form.size() == 1 && std::isalnum(static_cast<unsigned char>(form[0]))) {
        return static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(form[0])));
    }
    if (form.size() >= 2 && form.size() <= 3 && form[0] == 'f' &&
        std::all_of(form.begin() + 1, form.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int number = std::stoi(form.substr(1));
        if (number >= 1 && number <= 24 && form[1] != '0') return kF1 + static_cast<std::uint32_t>(number - 1);
    }
    for (const NamedKey& key : kNamedKeys) {
        if (KeyForm(key.name) == form) return key.virtualKey;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ModifierByName(std::string_view text) {
    const std::string lower = Lower(text);
    if (lower == "ctrl" || lower == "control" || lower == "ctl") return kModControl;
    if (lower == "alt") return kModAlt;
    if (lower == "shift") return kModShift;
    if (lower == "win" || lower == "windows") return kModWin;
    return std::nullopt;
}

// The parts between the "+" signs; "Num +" keeps its own "+".
std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '+') continue;
        const std::string_view part = Trim(text.substr(begin, at - begin));
        if (at < text.size() && KeyForm(part) == "num" && Trim(text.substr(at + 1)).empty()) {
            parts.push_back(Trim(text.substr(begin)));
            return parts;
        }
        parts.push_back(part);
        begin = at + 1;
    }
    return parts;
}

std::string KeyName(std::uint32_t virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return std::string(1, static_cast<char>(virtualKey));
    }
    if (virtualKey >= kF1 && virtualKey <= kF24) return "F" + std::to_string(virtualKey - kF1 + 1);
    for (const NamedKey& key : kNamedKeys) {
        if (key.virtualKey == virtualKey) return key.name;
    }
    return "Key " + std::to_string(virtualKey);
}

}  // namespace

ParsedChord ParseChord(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return {};
    HotkeyChord chord;
    std::optional<std::uint32_t> key;
    for (const std::string_view part : Parts(text)) {
        if (part.empty()) return {std::nullopt, "a \"+\" with nothing after it"};
        if (const auto modifier = ModifierByName(part)) {
            chord.modifiers |= *modifier;
            continue;
        }
        const auto named = KeyByName(part);
        if (!named) return {std::nullopt, "\"" + std::string(part) + "\" is not a key Quillo knows"};
        if (key) return {std::nullopt, "a chord has one key besides its modifiers"};
        key = named;
    }
    if (!key) return {std::nullopt, "no key after the modifiers"};
    chord.virtualKey = *key;
    const bool standsAlone = chord.virtualKey >= kF13 && chord.virtualKey <= kF24;
    if ((chord.modifiers & (kModControl | kModAlt | kModWin)) == 0 && !standsAlone) {
        return {std::nullopt,
                "a chord needs Ctrl, Alt or Win: without one it would take the key away from "
                "every program"};
    }
    return {chord, ""};
}

std::string FormatChord(const HotkeyChord& chord) {
    std::string text;
    const std::pair<std::uint32_t, const char*> order[] = {
        {kModControl, "Ctrl+"}, {kModAlt, "Alt+"}, {kModShift, "Shift+"}, {kModWin, "Win+"}};
    for (const auto& [flag, name] : order) {
        if ((chord.modifiers & flag) != 0) text += name;
    }
    return text + KeyName(chord.virtualKey);
}

std::array<std::string, kMaxButtons> ReadHotkeyTexts(const ProfileFile& file,
                                                     std::uint32_t count) {
    SectionReads reads(file.profiles);
    const ProfileFile contest{reads, file.path};
    std::array<std::string, kMaxButtons> texts;
    for (int i = 0; i < kMaxButtons && static_cast<std::uint32_t>(i) < count; ++i) {
        texts[static_cast<std::size_t>(i)] =
            contest.ReadString(kHotkeysSection, ButtonKey(i), "", kChordBuffer);
    }
    return texts;
}

}  // namespace quillo
