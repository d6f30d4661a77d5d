#include "engine/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/MacroDesk.h"

namespace quillo {
namespace {

using Lines = std::vector<std::string>;

constexpr char kSnapshot[] = "D:\\Logs\\Snap1T20240305140709.log";

// The path the snapshot went to, whether or not it could be written.
std::string WrittenPath(const sim::Journal& journal) {
    for (std::string_view line : journal.Texts({"file write"})) {
        line.remove_prefix(std::string_view("file write ").size());
        if (line.starts_with("failed ")) line.remove_prefix(std::string_view("failed ").size());
        return std::string(line);
    }
    return "none";
}

TEST(Snapshot, TheFileIsNamedAfterTheRecentLogsFolderTheRadioAndTheUtcTime) {
    const std::string longFolder = std::string(2000, 'x');
    struct Case {
        const char* what;
        std::optional<std::string> file1;  // nothing: no writelog.ini
        std::string windowsFolder;
        SystemTime start;
        int radio;
        std::string path;
    };
    const SystemTime kStart{2024, 3, 5, 14, 7, 9, 0};
    const Case cases[] = {
        {"the log's folder", "D:\\Logs\\cq.wl", "C:\\Windows", kStart, 0,
         "D:\\Logs\\Snap0T20240305140709.log"},
        {"radio 3", "D:\\Logs\\cq.wl", "C:\\Windows", kStart, 3,
         "D:\\Logs\\Snap3T20240305140709.log"},
        {"no writelog.ini", std::nullopt, "C:\\Windows", kStart, 0, "c:\\Snap0T20240305140709.log"},
        {"a log without a folder", "cq.wl", "C:\\Windows", kStart, 1,
         "\\Snap1T20240305140709.log"},
        {"a path cut at 1022 characters loses its last backslash",
         "D:\\" + longFolder + "\\cq.wl", "C:\\Windows", kStart, 1, "D:\\Snap1T20240305140709.log"},
        // writelog.ini's path fits 127 characters, or is cut and names no file.
        {"a Windows folder of 114 characters", "D:\\Logs\\cq.wl", "C:\\" + std::string(111, 'w'),
         kStart, 1, "D:\\Logs\\Snap1T20240305140709.log"},
        {"a Windows folder of 115 characters", "D:\\Logs\\cq.wl", "C:\\" + std::string(112, 'w'),
         kStart, 1, "c:\\Snap1T20240305140709.log"},
        // The time is read after the 25 ms pause for Rttyrite's copy.
        {"the new year", "D:\\Logs\\cq.wl", "C:\\Windows", {2023, 12, 31, 23, 59, 59, 980}, 1,
         "D:\\Logs\\Snap1T20240101000000.log"},
    };
    for (const Case& c : cases) {
        MacroDesk d;
        d.desk.system.windowsFolder = c.windowsFolder;
        d.desk.system.startTime = c.start;
        d.desk.files.RemoveFile(kMacroWritelogIni);
        if (c.file1) {
            d.desk.files.PutFile(c.windowsFolder + "\\writelog.ini",
                                 "[Recent File List]\r\nFile1=" + *c.file1 + "\r\n");
        }
        d.activeRadio = c.radio;
        d.Run("35");
        EXPECT_EQ(WrittenPath(d.desk.journal), c.path) << c.what;
    }
}

TEST(Snapshot, TheClipboardTextIsWrittenInTextModeUpToItsNul) {
    const std::pair<std::string, std::string> cases[] = {
        {"CQ TEST\r\nDE W1AW\r\n", "CQ TEST\r\r\nDE W1AW\r\r\n"},
        {"one\ntwo", "one\r\ntwo"},
        {"\n\n", "\r\n\r\n"},
        {"just CR\r", "just CR\r"},
        {"", ""},
        {std::string("kept\0lost", 9), "kept"},
    };
    for (const auto& [text, bytes] : cases) {
        MacroDesk d;
        d.desk.clipboard.text = text;
        EXPECT_EQ(d.Run("35"), 1);
        EXPECT_EQ(d.desk.files.Read(kSnapshot), bytes) << text;
        EXPECT_FALSE(d.desk.clipboard.IsOpen());
    }
}

TEST(Snapshot, ASecondSnapshotInTheSameSecondOverwritesTheFirst) {
    MacroDesk d;
    d.Run("35");
    d.desk.clipboard.text = "second";
    d.Run("35");
    EXPECT_EQ(WrittenPath(d.desk.journal), kSnapshot);
    EXPECT_EQ(d.desk.files.Read(kSnapshot), "second");
}

TEST(Snapshot, TheClipboardIsReleasedOnEveryPathAndAnUnwrittenFileIsReported) {
    const Lines copied = {Post("rite1", "WM_COMMAND", 57634, 0), Pause(25)};
    struct Case {
        const char* what;
        std::function<void(MacroDesk&)> setUp;
        Lines after;  // the journal after the copy and its pause
    };
    const std::string missing = "E:\\Missing\\Snap1T20240305140709.log";
    // Every desk gives its panel the same handle, the clipboard's owner.
    const std::string opened = "clipboard open " + std::to_string(MacroDesk().panel);
    const Case cases[] = {
        {"another window holds the clipboard",
         [](MacroDesk& d) { d.desk.clipboard.OpenClipboard(0x999); },
         {opened}},
        {"no text on the clipboard", [](MacroDesk& d) { d.desk.clipboard.text.reset(); },
         {opened, "clipboard read", "clipboard close"}},
        {"a folder that does not exist",
         [](MacroDesk& d) {
             d.desk.files.PutFile(kMacroWritelogIni,
                                  "[Recent File List]\r\nFile1=E:\\Missing\\cq.wl\r\n");
         },
         {opened, "clipboard read", "file write failed " + missing,
          "clipboard close",
          "messagebox Quillo - Snapshot Not Saved: Can't write the snapshot file " + missing}},
        {"a read-only file",
         [](MacroDesk& d) {
             d.desk.files.PutFile(kSnapshot, "old");
             d.desk.files.SetReadOnly(kSnapshot, true);
         },
         {opened, "clipboard read", "file write failed " + std::string(kSnapshot),
          "clipboard close",
          "messagebox Quillo - Snapshot Not Saved: Can't write the snapshot file " +
              std::string(kSnapshot)}},
    };
    for (const Case& c : cases) {
        MacroDesk d;
        c.setUp(d);
        const bool heldByAnother = d.desk.clipboard.IsOpen();
        EXPECT_EQ(d.Run("35"), 1) << c.what;
        Lines expected = copied;
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(d.desk.journal.Texts(), expected) << c.what;
        // The panel closes only a clipboard it opened.
        EXPECT_EQ(d.desk.clipboard.IsOpen(), heldByAnother) << c.what;
        // A lost snapshot is a warning, with its icon.
        for (const std::uint32_t style : d.desk.dialogs.messageBoxStyles) {
            EXPECT_EQ(style, kMbOk | kMbIconExclamation) << c.what;
        }
    }
}

}  // namespace
}  // namespace quillo
