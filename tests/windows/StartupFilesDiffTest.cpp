// Start-up's files and reads over kernel32, whole sections at a time against one key at a
// time (tests/store/StartupFileCases.h): the same bytes and the same values both ways.
// The project's own rules run the same case too, and must give kernel32's bytes; under
// Wine a case marked as a known Wine difference is held to that only on Windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>

#include "platform/win32/Win32ProfileFiles.h"
#include "tests/store/StartupFileCases.h"
#include "tests/windows/TempFiles.h"
#include "tests/windows/UnderWine.h"

namespace quillo::startup_cases {
namespace {

struct StartUpRun {
    Outcome outcome;
    int reads = 0;
    int writes = 0;
};

class StartupFilesDiff : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { folder_ = new TempFolder("quillo-startup-"); }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override {
        settingsPath_ = folder_->Path(GetParam().name + ".ini");
        contestPath_ = GetParam().ownContestFile ? folder_->Path(GetParam().name + "-contest.ini")
                                                 : settingsPath_;
    }
    void TearDown() override {
        DeleteFileA(settingsPath_.c_str());
        DeleteFileA(contestPath_.c_str());
    }

    // Each run starts from the case's files at the same paths, so that "Last" reads alike.
    StartUpRun OverKernel32(bool oneKeyAtATime) {
        PutFile(settingsPath_, WithPaths(GetParam().settings, settingsPath_, contestPath_));
        if (GetParam().ownContestFile) PutFile(contestPath_, GetParam().contest);
        win32::Win32ProfileFiles kernel32;
        return Run(kernel32, oneKeyAtATime, [&](const std::string& path) {
            const std::string bytes = FileBytes(path);
            return bytes == "<no file>" ? std::nullopt : std::optional<std::string>(bytes);
        });
    }

    StartUpRun OverOwnRules(bool oneKeyAtATime) {
        MemoryProfiles memory;
        if (const auto settings = WithPaths(GetParam().settings, settingsPath_, contestPath_)) {
            memory.files[settingsPath_] = *settings;
        }
        if (GetParam().contest) memory.files[contestPath_] = *GetParam().contest;
        return Run(memory, oneKeyAtATime, [&](const std::string& path) { return memory.File(path); });
    }

    template <typename Bytes>
    StartUpRun Run(ProfileFiles& profiles, bool oneKeyAtATime, Bytes bytes) {
        KeyByKey keyByKey(profiles);
        CallCount counted(oneKeyAtATime ? static_cast<ProfileFiles&>(keyByKey) : profiles);
        StartUpRun run;
        run.outcome.reads = StartUp(counted, settingsPath_, contestPath_);
        run.outcome.settings = bytes(settingsPath_);
        run.outcome.contest = bytes(contestPath_);
        run.reads = counted.reads;
        run.writes = counted.writes;
        return run;
    }

    static TempFolder* folder_;
    std::string settingsPath_;
    std::string contestPath_;
};

TempFolder* StartupFilesDiff::folder_ = nullptr;

void ExpectSame(const Outcome& a, const Outcome& b, const char* what) {
    EXPECT_EQ(FirstDifference(a.settings, b.settings), "") << what << ", the settings file";
    EXPECT_EQ(FirstDifference(a.contest, b.contest), "") << what << ", the contest file";
    EXPECT_EQ(ReadsDifference(a.reads, b.reads), "") << what;
}

TEST_P(StartupFilesDiff, WholeSectionsGiveKernel32sBytesOfOneKeyAtATime) {
    const StartUpRun batched = OverKernel32(false);
    const StartUpRun oneByOne = OverKernel32(true);
    ExpectSame(batched.outcome, oneByOne.outcome, "kernel32, whole sections against one key at a time");
    std::cout << "  " << GetParam().name << ": " << batched.reads << " reads and "
              << batched.writes << " writes, one key at a time " << oneByOne.reads
              << " and " << oneByOne.writes << "\n";

    const StartUpRun own = OverOwnRules(false);
    ExpectSame(own.outcome, OverOwnRules(true).outcome, "the project's rules, both ways");
    const bool knownDifference = UnderWine() && !GetParam().wineDiffers.empty();
    if (!knownDifference) {
        ExpectSame(own.outcome, oneByOne.outcome, "the project's rules against kernel32");
    } else if (!(own.outcome == oneByOne.outcome)) {
        std::cout << "  known Wine difference (" << GetParam().wineDiffers << "): "
                  << FirstDifference(oneByOne.outcome.settings, own.outcome.settings) << " "
                  << FirstDifference(oneByOne.outcome.contest, own.outcome.contest) << " "
                  << ReadsDifference(oneByOne.outcome.reads, own.outcome.reads) << "\n";
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupFilesDiff, ::testing::ValuesIn(All()), CaseName);

}  // namespace
}  // namespace quillo::startup_cases
