#include "store/ButtonDefinition.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

TEST(ParseButtonDefinition, SplitsCommandsLabelAndColour) {
    struct Case {
        const char* text;
        ButtonDefinition expected;
    };
    const Case cases[] = {
        {"[F10]|F10 xchg", {"[F10]", "F10 xchg", 0}},
        {"[F10]|F10 xchg|ff", {"[F10]", "F10 xchg", 0xFF}},
        {"[F10]|F10 xchg|0xFF", {"[F10]", "F10 xchg", 0xFF}},
        {"[F2]|F2|FF00", {"[F2]", "F2", 0xFF00}},
        {"{195}{101}|Map|", {"{195}{101}", "Map", 0}},
        {"|Empty", {"", "Empty", 0}},
        {"<12>|", {"<12>", "", 0}},
        {"|", {"", "", 0}},
        {"a|b|c|d", {"a", "b", 0xC}},
        {"a|b|zz", {"a", "b", 0}},
        // Hand-edited without a bar: shown as a label, sends nothing.
        {"CQ TEST", {"", "CQ TEST", 0}},
        {"", {"", "", 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseButtonDefinition(c.text), c.expected) << c.text;
    }
}

TEST(FormatButtonDefinition, WritesAllThreeFieldsInLowerCaseHex) {
    EXPECT_EQ(FormatButtonDefinition({"[F2]", "F2 call", 0}), "[F2]|F2 call|0");
    EXPECT_EQ(FormatButtonDefinition({"<12>", "Enter", 0x404080}), "<12>|Enter|404080");
    EXPECT_EQ(FormatButtonDefinition({"", "", 0xFFFFFF}), "||ffffff");
    const ButtonDefinition orange{"{195}{101}", "Map", 0x80FF};
    EXPECT_EQ(ParseButtonDefinition(FormatButtonDefinition(orange)), orange);
}

}  // namespace
}  // namespace quillo
