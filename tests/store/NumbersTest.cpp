#include "store/Numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quillo {
namespace {

struct NumberCase {
    std::string text;
    int base;
    std::int64_t value;
    std::size_t length;
};

TEST(ReadLeadingInt32, ReadsLikeStrtolWithA32BitLong) {
    const NumberCase cases[] = {
        {"", 10, 0, 0},
        {"abc", 10, 0, 0},
        {"-", 10, 0, 0},
        {"42", 10, 42, 2},
        {"  \t42", 10, 42, 5},
        {"-7x", 10, -7, 2},
        {"+5}", 10, 5, 2},
        {"12>", 10, 12, 2},
        {"2147483647", 10, 2147483647, 10},
        {"2147483648", 10, 2147483647, 10},
        {"-2147483648", 10, -2147483648LL, 11},
        {"-2147483649", 10, -2147483648LL, 11},
        {std::string(1000, '9') + "]", 10, 2147483647, 1000},
        {"0x1F", 16, 31, 4},
        {"0x", 16, 0, 1},
        {"0xg", 16, 0, 1},
        {"fF", 16, 255, 2},
    };
    for (const NumberCase& c : cases) {
        const LeadingNumber n = ReadLeadingInt32(c.text, c.base);
        EXPECT_EQ(n.value, c.value) << c.text.substr(0, 20);
        EXPECT_EQ(n.length, c.length) << c.text.substr(0, 20);
    }
}

TEST(ReadLeadingUInt32, ReadsLikeStrtoulWithA32BitLong) {
    const NumberCase cases[] = {
        {"ff", 16, 0xFF, 2},
        {"0xFF", 16, 0xFF, 4},
        {"FFFFFFFF", 16, 0xFFFFFFFF, 8},
        {"1FFFFFFFF", 16, 0xFFFFFFFF, 9},
        {"-1", 16, 0xFFFFFFFF, 2},
        {"404080|", 16, 0x404080, 6},
        {"zz", 16, 0, 0},
    };
    for (const NumberCase& c : cases) {
        const LeadingNumber n = ReadLeadingUInt32(c.text, c.base);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.length, c.length) << c.text;
    }
}

}  // namespace
}  // namespace quillo
