// The profile-file rules against Windows' results: the shared table of cases (which the
// Windows-side differential test also runs against kernel32), then what only the host
// can afford to try: junk, huge lines, arguments kernel32's ANSI calls would crash on.
#include "platform/sim/ProfileFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/platform/ProfileCases.h"

namespace quillo::profile {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t kBufferForLongLines = 20000;

cases::Outcome Read(const std::optional<std::string>& file, std::string_view section,
                    std::string_view key, std::string_view defaultValue, std::uint32_t size) {
    std::vector<char> buffer = cases::ReadBuffer(size);
    const std::uint32_t count =
        ReadString(file, section, key, defaultValue, buffer.data(), size);
    return cases::ReadOutcome(buffer, size, count);
}

std::string Value(const std::optional<std::string>& file, std::string_view section,
                  std::string_view key, std::uint32_t size = 256) {
    return Read(file, section, key, "<default>", size).text;
}

class ProfileFormatCase : public ::testing::TestWithParam<cases::Case> {};

TEST_P(ProfileFormatCase, GivesWindowsResults) {
    std::optional<std::string> file = GetParam().file;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const cases::Step& step = GetParam().steps[i];
        SCOPED_TRACE(cases::Describe(i, step));
        EXPECT_EQ(cases::RunProject(step, file), cases::Expected(step));
    }
}

std::string CaseName(const ::testing::TestParamInfo<cases::Case>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, ProfileFormatCase, ::testing::ValuesIn(cases::All()), CaseName);

// kernel32's ANSI calls are not safe with empty names, so only the host tries them: an
// empty section argument is the header "[]", never the keys before the first header, and
// an empty key argument is a line that starts with '='.
TEST(ProfileFormat, EmptyNamesMatchEmptyHeadersAndKeys) {
    const std::optional<std::string> file = "k=before\r\n[]\r\nk=empty\r\n[S]\r\n=nameless\r\n"s;
    EXPECT_EQ(Value(file, "", "k"), "empty");
    EXPECT_EQ(Value(file, "S", ""), "nameless");
    EXPECT_EQ(Value("k=before\r\n[S]\r\n"s, "", "k"), "<default>");
    EXPECT_EQ(WriteString("[S]\r\n"s, "", "k", "v"), "[S]\r\n[]\r\nk=v\r\n");
}

// Arguments are C strings to kernel32: whatever follows a NUL never arrives.
TEST(ProfileFormat, ArgumentsEndAtNul) {
    const std::optional<std::string> file = "[S]\r\nk=v\r\n"s;
    EXPECT_EQ(Value(file, "S\0T"s, "k\0j"s), "v");
    EXPECT_EQ(Read(file, "S", "j", "d\0efault"s, 64).text, "d");
    EXPECT_EQ(WriteString(file, "S\0T"s, "j\0k"s, "w\0x"s), "[S]\r\nk=v\r\nj=w\r\n");
}

// A value holding a NUL reads as the C string before it; the rest of the line stays in the
// file and other keys are unaffected.
TEST(ProfileFormat, NulInsideValue) {
    const std::optional<std::string> file = "[S]\r\nk=a\0b\r\nq=\"x\0y\"\r\nj=1\r\n"s;
    EXPECT_EQ(Read(file, "S", "k", "", 64), (cases::Outcome{1, "a", true}));
    EXPECT_EQ(Value(file, "S", "q"), "\"x");
    EXPECT_EQ(ReadInt(file, "S", "j", 0), 1u);
    EXPECT_EQ(WriteString(file, "S", "j", "2"), "[S]\r\nk=a\0b\r\nq=\"x\0y\"\r\nj=2\r\n"s);
}

// Windows keeps a value's length in 16 bits: 65536 characters read as none, 65537 as one.
TEST(ProfileFormat, HugeValueLengthWrapsAt65536) {
    for (const auto& [length, expected] :
         std::vector<std::pair<std::size_t, std::size_t>>{
             {65535, 65535}, {65536, 0}, {65537, 1}, {70000, 70000 - 65536}}) {
        const std::optional<std::string> file =
            "[S]\r\nk=" + std::string(length, 'y') + "\r\n";
        EXPECT_EQ(Read(file, "S", "k", "d", 80000).number, expected) << length;
    }
    const std::optional<std::string> empty = "[S]\r\nk=" + std::string(65536, '7') + "\r\n";
    EXPECT_EQ(ReadInt(empty, "S", "k", 4), 4u);
}

TEST(ProfileFormat, TenThousandCharacterLines) {
    const std::string longText(10000, 'z');
    const std::optional<std::string> file = "[S]\r\nk=" + longText + "\r\n" + longText +
                                            "=long name\r\n[" + longText + "]\r\nj=deep\r\n" +
                                            std::string(10000, ' ') + "\r\n";
    EXPECT_EQ(Read(file, "S", "k", "", kBufferForLongLines).number, 10000u);
    EXPECT_EQ(Value(file, "S", "k", cases::kBuffer), longText.substr(0, 127));
    EXPECT_EQ(Value(file, "S", longText), "long name");
    EXPECT_EQ(Value(file, longText, "j"), "deep");
    EXPECT_EQ(ReadInt(file, "S", "k", 6), 0u);

    const std::string written = WriteString(file, "S", "k", "short");
    EXPECT_EQ(written, "[S]\r\nk=short\r\n" + file->substr(5 + 2 + 10000 + 2));
    const std::string longWrite = WriteString(std::nullopt, longText, longText, longText);
    EXPECT_EQ(Value(longWrite, longText, longText, kBufferForLongLines), longText);
}

// Junk files: nothing may crash or read outside the file (the sanitizers watch), and a
// written key reads back whatever the file held before.
TEST(ProfileFormat, BinaryJunk) {
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 600);
    // Bytes that shape the file turn up often enough to build headers, keys and comments.
    const std::string shaping = "[]=;\r\n \t\"'SkK";
    for (int round = 0; round < 300; ++round) {
        std::string junk;
        for (int n = length(random); n > 0; --n) {
            const int b = byte(random);
            junk += b < 100 ? shaping[b % shaping.size()] : static_cast<char>(b);
        }
        const std::optional<std::string> file = junk;
        char small[4];
        EXPECT_LE(ReadString(file, "S", "k", "default", small, sizeof small), 3u);
        ReadInt(file, "S", "k", 0);
        for (const std::string value : {"v", "", "\"q\""}) {
            const std::string written = WriteString(file, "S", "k", value);
            std::string expected = value.size() >= 2 ? "q" : value;
            EXPECT_EQ(Read(written, "S", "k", "<default>", 64).text, expected)
                << "round " << round;
        }
    }
}

TEST(ProfileFormat, MissingFileIsNeverRead) {
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(ReadString(std::nullopt, "S", "k", "default", buffer, sizeof buffer), 7u);
    EXPECT_STREQ(buffer, "default");
    EXPECT_EQ(ReadString(std::nullopt, "S", "k", "default", buffer, 0), 0u);
    EXPECT_STREQ(buffer, "default");
    EXPECT_EQ(ReadInt(std::nullopt, "S", "k", -7), static_cast<std::uint32_t>(-7));
    EXPECT_EQ(ReadString(std::nullopt, "S", "k", "", nullptr, 10), 0u);
}

}  // namespace
}  // namespace quillo::profile
