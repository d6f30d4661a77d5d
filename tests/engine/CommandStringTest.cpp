#include "engine/CommandString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo {
namespace {

std::vector<std::string> Items(std::string_view commands) {
    std::vector<std::string> items;
    ForEachCommandItem(commands, [&](const CommandItem& item) {
        static constexpr const char* kTags[] = {"macro", "key", "menu", "text"};
        items.push_back(std::string(kTags[static_cast<int>(item.kind)]) + ":" +
                        std::string(item.text));
    });
    return items;
}

TEST(CommandString, SplitsIntoItemsInOrder) {
    struct Case {
        const char* commands;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"[F2]", {"key:F2"}},
        {"{195}{101}", {"menu:195", "menu:101"}},
        {"TU [F2]", {"text:TU ", "key:F2"}},
        {"[F2] [F3]", {"key:F2", "text: ", "key:F3"}},
        {"<6>[F2]", {"macro:6", "key:F2"}},
        {"<1[F2]>", {"macro:1[F2]"}},     // brackets do not nest: only ">" closes a macro
        {"5>", {"text:5>"}},
        {"a]b}c>d", {"text:a]b}c>d"}},
        {"<>{}[]", {"macro:", "menu:", "key:"}},
        {"", {"text:"}},
        {"CQ TEST", {"text:CQ TEST"}},
        // A missing closer: the item runs to the end, as if closed there.
        {"<12", {"macro:12"}},
        {"[F2", {"key:F2"}},
        {"TU {101", {"text:TU ", "menu:101"}},
        {"<", {"macro:"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Items(c.commands), c.items) << c.commands;
}

TEST(CommandString, KeyItemsNameFunctionKeysOrNumbers) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"F2", 73716},   {"F11", 73725},  {"SF3", 74037},     {"SF11", 74045},
        {"F", 73714},    {"SF", 74034},   {"S", 74034},       {"f2", 0},
        {"73725", 73725}, {"", 0},        {" -5", -5},        {"F-1", 73713},
        {"99999999999", 2147483647},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(KeyItemValue(text), value) << text;
}

TEST(CommandString, NumbersAreReadTheStrtolWay) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"195", 195}, {" 12x", 12}, {"abc", 0}, {"-3", -3}, {"65756", 65756},
        {"4294967296", 2147483647}, {"-4294967296", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ItemNumber(text), value) << text;
}

}  // namespace
}  // namespace quillo
