// The project's profile-file implementation against kernel32, case by case: each case's
// file is written to a real file in a temporary folder, every read and write runs through
// kernel32 on that file and through the project's implementation on the same bytes, and
// the results must be identical (and the project's must be Windows' results). Under Wine
// a case marked as a known Wine difference is held to Windows' results only.
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <vector>

#include "platform/sim/ProfileFormat.h"
#include "tests/platform/ProfileCases.h"
#include "tests/windows/TempFiles.h"
#include "tests/windows/UnderWine.h"

namespace quillo::profile {
namespace {

using cases::Outcome;
using cases::Step;

Outcome RunKernel32(const Step& step, const std::string& path) {
    switch (step.kind) {
    case Step::Kind::Read: {
        std::vector<char> buffer = cases::ReadBuffer(step.size);
        const DWORD count =
            GetPrivateProfileStringA(step.section.c_str(), step.key.c_str(), step.text.c_str(),
                                     buffer.data(), step.size, path.c_str());
        return cases::ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::ReadInt:
        return {GetPrivateProfileIntA(step.section.c_str(), step.key.c_str(), step.intDefault,
                                      path.c_str()),
                "", true};
    case Step::Kind::Write: {
        const BOOL written = WritePrivateProfileStringA(step.section.c_str(), step.key.c_str(),
                                                        step.text.c_str(), path.c_str());
        return {0, FileBytes(path), written != FALSE};
    }
    case Step::Kind::ReadSection: {
        std::vector<char> buffer = cases::ReadBuffer(step.size);
        const DWORD count = GetPrivateProfileSectionA(step.section.c_str(), buffer.data(),
                                                      step.size, path.c_str());
        return cases::ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::ReadSectionNames: {
        std::vector<char> buffer = cases::ReadBuffer(step.size);
        const DWORD count = GetPrivateProfileSectionNamesA(buffer.data(), step.size, path.c_str());
        return cases::ReadOutcome(buffer, step.size, count);
    }
    case Step::Kind::WriteSection: {
        // The lines' own NULs, and c_str()'s after them to end the list.
        const BOOL written = WritePrivateProfileSectionA(step.section.c_str(), step.text.c_str(),
                                                         path.c_str());
        return {0, FileBytes(path), written != FALSE};
    }
    }
    return {};
}

class ProfileDiff : public ::testing::TestWithParam<cases::Case> {
protected:
    static void SetUpTestSuite() { folder_ = new TempFolder("quillo-profile-"); }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static TempFolder* folder_;
};

TempFolder* ProfileDiff::folder_ = nullptr;

TEST_P(ProfileDiff, Kernel32AndProjectAgree) {
    const cases::Case& tested = GetParam();
    const std::string path = folder_->Path(tested.name + ".ini");
    PutFile(path, tested.file);
    std::optional<std::string> file = tested.file;
    // On Windows every case must agree; under Wine the marked ones may not.
    const bool knownDifference = UnderWine() && !tested.wineDiffers.empty();
    std::ostringstream wineGave;

    for (std::size_t i = 0; i < tested.steps.size(); ++i) {
        const Step& step = tested.steps[i];
        SCOPED_TRACE(cases::Describe(i, step));
        const Outcome project = cases::RunProject(step, file);
        const Outcome kernel32 = RunKernel32(step, path);
        EXPECT_EQ(project, cases::Expected(step)) << "the project against Windows' result";
        if (!knownDifference) {
            EXPECT_EQ(kernel32, project) << "kernel32 against the project";
        } else if (!(kernel32 == project)) {
            wineGave << "\n  " << cases::Describe(i, step) << ": Wine gave "
                     << ::testing::PrintToString(kernel32) << ", Windows gives "
                     << ::testing::PrintToString(project);
        }
    }
    if (knownDifference) {
        const std::string differences = wineGave.str();
        std::cout << "  known Wine difference (" << tested.wineDiffers << ")"
                  << (differences.empty() ? ": Wine now agrees with Windows" : ":")
                  << differences << "\n";
    }
    DeleteFileA(path.c_str());
}

std::string CaseName(const ::testing::TestParamInfo<cases::Case>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, ProfileDiff, ::testing::ValuesIn(cases::All()), CaseName);

}  // namespace
}  // namespace quillo::profile
