#include "tools/quillo-check/OperatorFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quillo::check {
namespace {

namespace fs = std::filesystem;

class OperatorFilesTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("quillo-check-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Write("Quillo.ini", "[Contests]\r\nLast=C:\\Ham\\cqww.ini\r\n");
        Write("cqww.ini", "[Button Map]\r\nButton00=[F2]|F2\r\n");
        Write("Quillo.exe", "MZ");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(OperatorFilesTest, ReadsTheIniFilesAndNothingElse) {
    Write("ARRL.INI", "x");
    fs::create_directories(folder_ / "old.ini");
    const FolderFiles files = ReadIniFiles(folder_);
    EXPECT_EQ(files, (FolderFiles{{"ARRL.INI", "x"},
                                  {"Quillo.ini", "[Contests]\r\nLast=C:\\Ham\\cqww.ini\r\n"},
                                  {"cqww.ini", "[Button Map]\r\nButton00=[F2]|F2\r\n"}}));
    EXPECT_EQ(ReadIniFiles(folder_ / "missing"), FolderFiles{});
}

TEST_F(OperatorFilesTest, NamesEveryFileThatChangedCameOrWent) {
    const FolderFiles before = ReadIniFiles(folder_);
    EXPECT_EQ(Changes(before, ReadIniFiles(folder_)), std::vector<std::string>{});

    // One byte more, a line end written as Windows writes it, a file gone, one made.
    Write("Quillo.ini", "[Contests]\r\nLast=C:\\Ham\\cqww.ini\r\n\r\n");
    Write("cqww.ini", "[Button Map]\r\nButton00=[F2]|F2\n");
    Write("new.ini", "");
    Write("notes.txt", "not a settings file");
    EXPECT_EQ(Changes(before, ReadIniFiles(folder_)),
              (std::vector<std::string>{"Quillo.ini changed", "cqww.ini changed", "new.ini was made"}));
    fs::remove(folder_ / "cqww.ini");
    EXPECT_EQ(Changes(before, ReadIniFiles(folder_)),
              (std::vector<std::string>{"Quillo.ini changed", "cqww.ini was removed",
                                        "new.ini was made"}));
}

}  // namespace
}  // namespace quillo::check
