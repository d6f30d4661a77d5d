// The backend's file services against kernel32 on real files: a failed save must leave
// the target as it was, no partial file, and the reason in the thread's last error.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "platform/Win32Constants.h"
#include "platform/win32/Win32SystemServices.h"
#include "tests/windows/TempFiles.h"
#include "tests/windows/UnderWine.h"

namespace quillo::win32 {
namespace {

struct FailedSave {
    const char* name;
    // Makes the obstacle in the folder; the path the save goes to.
    std::function<std::string(const TempFolder&)> prepare;
    DWORD reason;
    const char* wineDiffers = "";  // how, for a case Wine does not do as Windows does
};

std::string ReadOnlyFile(const TempFolder& folder) {
    const std::string path = folder.Path("read-only.txt");
    PutFile(path, std::string("before"));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    return path;
}

std::string FolderInTheWay(const TempFolder& folder) {
    const std::string path = folder.Path("folder.txt");
    CreateDirectoryA(path.c_str(), nullptr);
    return path;
}

std::string FolderInThePartialFilesWay(const TempFolder& folder) {
    const std::string path = folder.Path("blocked.txt");
    CreateDirectoryA((path + ".part").c_str(), nullptr);
    return path;
}

TEST(Win32Files, AFailedSaveSaysWhyAndLeavesNoPartialFile) {
    const FailedSave cases[] = {
        {"folder missing", [](const TempFolder& f) { return f.Path("missing\\a.txt"); },
         ERROR_PATH_NOT_FOUND},
        {"target read-only", ReadOnlyFile, ERROR_ACCESS_DENIED,
         "Wine 8 replaces a read-only file"},
        {"target is a folder", FolderInTheWay, ERROR_ACCESS_DENIED},
        {"partial file's name is a folder", FolderInThePartialFilesWay, ERROR_ACCESS_DENIED},
    };
    for (const FailedSave& tested : cases) {
        SCOPED_TRACE(tested.name);
        if (UnderWine() && *tested.wineDiffers != '\0') {
            std::cout << "  " << tested.name << ": not under Wine (" << tested.wineDiffers
                      << ")\n";
            continue;
        }
        const TempFolder folder("quillo-save-");
        const std::string path = tested.prepare(folder);
        const std::string before = FileBytes(path);
        Win32SystemServices system;
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(system.WriteWholeFile(path, "after"));
        EXPECT_EQ(system.GetLastError(), tested.reason);
        EXPECT_EQ(FileBytes(path), before);
        const DWORD partial = GetFileAttributesA((path + ".part").c_str());
        EXPECT_TRUE(partial == INVALID_FILE_ATTRIBUTES ||
                    (partial & FILE_ATTRIBUTE_DIRECTORY) != 0)
            << "a partial file was left behind";
    }
}

TEST(Win32Files, ASaveReplacesTheFileByteForByte) {
    const TempFolder folder("quillo-save-");
    const std::string path = folder.Path("a.txt");
    PutFile(path, std::string("old contents, longer than the new"));
    const std::string bytes("one\r\ntwo\nthree\0four", 19);
    Win32SystemServices system;
    EXPECT_TRUE(system.WriteWholeFile(path, bytes));
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_EQ(GetFileAttributesA((path + ".part").c_str()), INVALID_FILE_ATTRIBUTES);
}

struct Move {
    const char* name;
    std::uint32_t flags;
    bool moved;
    DWORD reason;
    const char* targetAfter;
};

TEST(Win32Files, MoveFileExAReplacesOnlyWhenAsked) {
    const Move cases[] = {
        {"no flags", 0, false, ERROR_ALREADY_EXISTS, "target"},
        {"replace existing", kMoveFileReplaceExisting, true, ERROR_SUCCESS, "source"},
    };
    for (const Move& tested : cases) {
        SCOPED_TRACE(tested.name);
        const TempFolder folder("quillo-move-");
        const std::string from = folder.Path("from.txt");
        const std::string to = folder.Path("to.txt");
        PutFile(from, std::string("source"));
        PutFile(to, std::string("target"));
        Win32SystemServices system;
        EXPECT_EQ(system.MoveFileExA(from, to, tested.flags), tested.moved);
        if (!tested.moved) {
            EXPECT_EQ(system.GetLastError(), tested.reason);
        }
        EXPECT_EQ(FileBytes(to), tested.targetAfter);
    }
}

}  // namespace
}  // namespace quillo::win32
