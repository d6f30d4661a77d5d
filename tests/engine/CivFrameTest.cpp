#include "engine/CivFrame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// hamlib's own BCD decoder, an independent reading of the frequency bytes.
extern "C" unsigned long long from_bcd(const unsigned char bcd_data[], unsigned bcd_len);

namespace quillo {
namespace {

TEST(BuildCivFrame, GivesTheIcomFrequencyReport) {
    struct Case {
        const char* status;
        CivFrame frame;
    };
    const Case cases[] = {
        {"14025 CW", {0xFE, 0xFE, 0x00, 0x56, 0x00, 0x00, 0x50, 0x02, 0x14, 0x00, 0xFD}},
        {"7025 FSK", {0xFE, 0xFE, 0x00, 0x56, 0x00, 0x00, 0x50, 0x02, 0x07, 0x00, 0xFD}},
        {"1830 CW", {0xFE, 0xFE, 0x00, 0x56, 0x00, 0x00, 0x00, 0x83, 0x01, 0x00, 0xFD}},
        {"144200 USB", {0xFE, 0xFE, 0x00, 0x56, 0x00, 0x00, 0x00, 0x20, 0x44, 0x01, 0xFD}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildCivFrame(c.status), c.frame) << c.status;
}

TEST(BuildCivFrame, EveryLengthOfFrequencyDecodesBackToItself) {
    const std::string digits = "1234567";
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        const std::string khz = digits.substr(digits.size() - length);
        const auto frame = BuildCivFrame(khz + " CW");
        ASSERT_TRUE(frame.has_value()) << khz;
        EXPECT_EQ(from_bcd(frame->data() + 5, 10), std::stoull(khz) * 1000) << khz;
    }
}

TEST(BuildCivFrame, OnlyAFrequencyTheFrameCanHoldIsSent) {
    struct Case {
        const char* status;
        std::optional<unsigned long long> hertz;  // none: no frame
    };
    const Case cases[] = {
        {"9999999 CW", 9'999'999'000ULL},  // the highest the five bytes hold
        {"10368000 CW", std::nullopt},      // 10 GHz band: would go out as 368 MHz
        {"24048000 USB", std::nullopt},
        {"123456789 CW", std::nullopt},
        {"00014025 CW", 14'025'000ULL},  // leading zeros are no frequency
        {"0000000000 CW", 0ULL},
    };
    for (const Case& c : cases) {
        const auto frame = BuildCivFrame(c.status);
        ASSERT_EQ(frame.has_value(), c.hertz.has_value()) << c.status;
        if (frame) EXPECT_EQ(from_bcd(frame->data() + 5, 10), *c.hertz) << c.status;
    }
}

TEST(BuildCivFrame, AMalformedFrequencyGivesNoFrame) {
    for (const char* status : {"", " ", "CW", "14.025 CW", "14025CW", "-14025 CW", "+7 CW"}) {
        EXPECT_FALSE(BuildCivFrame(status).has_value()) << '"' << status << '"';
    }
    // Without a mode, or after blanks, the digits are still the frequency.
    EXPECT_EQ(BuildCivFrame("14025"), BuildCivFrame("14025 CW"));
    EXPECT_EQ(BuildCivFrame("  14025 CW"), BuildCivFrame("14025 CW"));
}

}  // namespace
}  // namespace quillo
