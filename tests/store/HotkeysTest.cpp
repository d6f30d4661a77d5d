#include "store/Hotkeys.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

TEST(Hotkeys, ChordsAreReadInTheirCommonSpellingsAndWrittenInOne) {
    struct Row {
        const char* written;
        std::uint32_t modifiers;
        std::uint32_t key;
        const char* canonical;
    };
    const Row rows[] = {
        {"Ctrl+Alt+1", kModControl | kModAlt, '1', "Ctrl+Alt+1"},
        {"alt + ctrl + 1", kModControl | kModAlt, '1', "Ctrl+Alt+1"},
        {"Control+Shift+F5", kModControl | kModShift, 0x74, "Ctrl+Shift+F5"},
        {"Alt+Num 3", kModAlt, 0x63, "Alt+Num 3"},
        {"ALT+NUMPAD3", kModAlt, 0x63, "Alt+Num 3"},
        {"Ctrl+Num +", kModControl, 0x6B, "Ctrl+Num +"},
        {"Ctrl+Num Plus", kModControl, 0x6B, "Ctrl+Num +"},
        {"Ctrl+Num -", kModControl, 0x6D, "Ctrl+Num -"},
        {"Win+Shift+q", kModWin | kModShift, 'Q', "Shift+Win+Q"},
        {"Ctl+PgDn", kModControl, 0x22, "Ctrl+Page Down"},
        {"Ctrl+Alt+Page Up", kModControl | kModAlt, 0x21, "Ctrl+Alt+Page Up"},
        {"F13", 0, 0x7C, "F13"},  // a key no keyboard types by itself may stand alone
        {"Shift+F24", kModShift, 0x87, "Shift+F24"},
        {"  Ctrl+Alt+Ins  ", kModControl | kModAlt, 0x2D, "Ctrl+Alt+Insert"},
        {"Alt+Del", kModAlt, 0x2E, "Alt+Delete"},
    };
    for (const Row& row : rows) {
        const ParsedChord parsed = ParseChord(row.written);
        ASSERT_TRUE(parsed.chord.has_value()) << row.written << ": " << parsed.problem;
        EXPECT_EQ(*parsed.chord, (HotkeyChord{row.modifiers, row.key})) << row.written;
        EXPECT_EQ(FormatChord(*parsed.chord), row.canonical) << row.written;
        EXPECT_EQ(ParseChord(FormatChord(*parsed.chord)).chord, parsed.chord) << row.written;
    }
}

TEST(Hotkeys, JunkIsRefusedWithAReason) {
    const std::pair<const char*, const char*> rows[] = {
        {"F5", "needs Ctrl, Alt or Win"},
        {"Shift+A", "needs Ctrl, Alt or Win"},
        {"Ctrl+Alt", "no key after the modifiers"},
        {"Ctrl+", "nothing after it"},
        {"Ctrl+Alt+Banana", "\"Banana\" is not a key"},
        {"Ctrl+A+B", "one key"},
        {"Ctrl+F25", "\"F25\" is not a key"},
        {"Ctrl+F0", "\"F0\" is not a key"},
        {"Ctrl+Fx", "\"Fx\" is not a key"},
        {"Ctrl+F1a", "\"F1a\" is not a key"},
        {"Ctrl++", "nothing after it"},
    };
    for (const auto& [written, reason] : rows) {
        const ParsedChord parsed = ParseChord(written);
        EXPECT_FALSE(parsed.chord.has_value()) << written;
        EXPECT_NE(parsed.problem.find(reason), std::string::npos) << written << ": " << parsed.problem;
    }
    EXPECT_FALSE(ParseChord("   ").chord.has_value());
    EXPECT_TRUE(ParseChord("   ").problem.empty());  // no chord at all is no problem
}

}  // namespace
}  // namespace quillo
