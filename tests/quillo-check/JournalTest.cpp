#include "tools/quillo-check/Journal.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

using Entries = std::vector<std::string>;

constexpr char kJournal[] =
    "logger DPI-UNAWARE 96 0x00000000 1797322384055\n"
    "logger READY 296 0x00000000 1797322384055\n"
    "main WM_COMMAND 73716 0x00000000 1797322384612\n"
    "main WM_COMMAND 103 0x00000000 1797322384613\n"
    "entry0 WM_KEYDOWN 13 0x00000000 17973223846";  // still being written

TEST(Journal, ReadsWholeLinesAfterAPlaceWithoutTheirTimes) {
    EXPECT_EQ(EntryCount(kJournal), 4u);
    EXPECT_EQ(EntriesAfter(kJournal, 2),
              (Entries{"main WM_COMMAND 73716 0x00000000", "main WM_COMMAND 103 0x00000000"}));
    EXPECT_EQ(EntriesAfter(kJournal, 4), Entries{});
    EXPECT_EQ(EntriesAfter(kJournal, 9), Entries{});
    EXPECT_EQ(EntriesAfter("", 0), Entries{});
    EXPECT_EQ(ReadyProcessId(kJournal), 296u);
    EXPECT_EQ(ReadyProcessId("logger DPI-UNAWARE 96 0x00000000 1\nlogger READY 2"), std::nullopt);
    EXPECT_EQ(ReadyProcessId("logger READY x 0x00000000 1\n"), std::nullopt);
}

TEST(Journal, DropsOnlyTheChordsOwnKeys) {
    // Ctrl (17), Alt (18) and F11 (122) as the focused entry window sees them around a
    // hotkey's press; Enter (13) and a command numbered like a key are the press's own.
    const Entries seen = {
        "entry0 WM_KEYDOWN 17 0x001D0001",     "entry0 WM_SYSKEYDOWN 18 0x20380001",
        "main WM_COMMAND 73718 0x00000000",    "main WM_COMMAND 18 0x00000000",
        "entry0 WM_KEYDOWN 13 0x00000000",     "entry0 WM_SYSKEYUP 122 0xE0570001",
        "entry0 WM_SYSCHAR 17 0x00000001",     "entry0 WM_KEYUP 17 0xC01D0001",
    };
    EXPECT_EQ(WithoutKeys(seen, {17, 18, 122}),
              (Entries{"main WM_COMMAND 73718 0x00000000", "main WM_COMMAND 18 0x00000000",
                       "entry0 WM_KEYDOWN 13 0x00000000"}));
    EXPECT_EQ(WithoutKeys(seen, {}), seen);
}

TEST(Journal, AMismatchKeepsWhatCameAndWhatWasExpected) {
    const Entries f2 = {"main WM_COMMAND 73716 0x00000000", "main WM_COMMAND 103 0x00000000"};
    EXPECT_EQ(Mismatch(f2, f2).said, "");
    EXPECT_TRUE(Mismatch(f2, f2).raw.empty());
    EXPECT_EQ(Mismatch(f2, {}).raw,
              (Entries{"got nothing", "expected main WM_COMMAND 73716 0x00000000",
                       "expected main WM_COMMAND 103 0x00000000"}));
    // The same entries in another order are another press.
    EXPECT_NE(Mismatch(f2, {f2[1], f2[0]}).said, "");
}

TEST(Journal, TellsTheLoggersAwarenessFromItsFirstLine) {
    EXPECT_EQ(LoggerAwareness(kJournal), "DPI-UNAWARE");
    EXPECT_EQ(LoggerAwareness("logger DPI-PER-MONITOR-AWARE-V2 144 0x00000000 1\n"),
              "DPI-PER-MONITOR-AWARE-V2");
    EXPECT_EQ(LoggerAwareness("logger DPI-UNAWARE 96"), "");  // still being written
    EXPECT_EQ(LoggerAwareness("logger READY 296 0x00000000 1\n"), "");
    EXPECT_EQ(LoggerAwareness(""), "");
}

}  // namespace
}  // namespace quillo::check
