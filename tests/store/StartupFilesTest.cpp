// Start-up's files and reads, whole sections at a time against one key at a time, over
// the project's own profile rules (tests/windows/StartupFilesDiffTest.cpp runs the same
// cases over kernel32).
#include <gtest/gtest.h>

#include "tests/store/StartupFileCases.h"

namespace quillo::startup_cases {
namespace {

constexpr char kSettings[] = "C:\\Quillo\\Quillo.ini";
constexpr char kContest[] = "D:\\Contests\\wpx.ini";

struct StartUpRun {
    Outcome outcome;
    int reads = 0;
    int writes = 0;
};

StartUpRun StartUpOver(const Case& tested, bool oneKeyAtATime) {
    const std::string contestPath = tested.ownContestFile ? kContest : kSettings;
    MemoryProfiles memory;
    if (const auto settings = WithPaths(tested.settings, kSettings, contestPath)) {
        memory.files[kSettings] = *settings;
    }
    if (tested.contest) memory.files[contestPath] = *tested.contest;
    KeyByKey keyByKey(memory);
    CallCount counted(oneKeyAtATime ? static_cast<ProfileFiles&>(keyByKey) : memory);
    StartUpRun run;
    run.outcome.reads = StartUp(counted, kSettings, contestPath);
    run.outcome.settings = memory.File(kSettings);
    run.outcome.contest = memory.File(contestPath);
    run.reads = counted.reads;
    run.writes = counted.writes;
    return run;
}

class StartupFiles : public ::testing::TestWithParam<Case> {};

TEST_P(StartupFiles, SectionsAtOnceGiveTheBytesAndValuesOfOneKeyAtATime) {
    const StartUpRun batched = StartUpOver(GetParam(), false);
    const StartUpRun oneByOne = StartUpOver(GetParam(), true);
    EXPECT_EQ(FirstDifference(batched.outcome.settings, oneByOne.outcome.settings), "");
    EXPECT_EQ(FirstDifference(batched.outcome.contest, oneByOne.outcome.contest), "");
    EXPECT_EQ(ReadsDifference(batched.outcome.reads, oneByOne.outcome.reads), "");
    // One read a section for each reader, and the names where a section has no lines
    // (values that fill a reader's buffer, and sections too long for one read, go key by
    // key); the writes one key at a time makes, but for a section the file lacks, which
    // goes in with one.
    if (GetParam().name != "SectionLongerThanOneRead" && GetParam().name != "OverlongLines") {
        EXPECT_LE(batched.reads, 12);
    }
    EXPECT_LE(batched.writes, oneByOne.writes);
    EXPECT_GT(oneByOne.reads, 100);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupFiles, ::testing::ValuesIn(All()), CaseName);

}  // namespace
}  // namespace quillo::startup_cases
