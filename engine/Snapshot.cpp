#include "engine/Snapshot.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Macros.h"
#include "platform/Win32Constants.h"
#include "store/Profile.h"

namespace quillo {
namespace {

// Rttyrite's own "Edit/Copy": puts the window's text on the clipboard.
constexpr WParam kRttyriteEditCopy = 57634;
// Rttyrite needs a moment to fill the clipboard.
constexpr unsigned kCopyPause = 25;
// The recent log's path is read with a size of 1023: at most 1022 characters count.
constexpr std::uint32_t kRecentFileSize = 1023;
// Room for the longest folder, the radio and the time.
constexpr std::size_t kSnapshotPathBuffer = kRecentFileSize + 64;

// The folder of the logger's most recent log file; "c:" when writelog.ini names none.
std::string RecentLogFolder(const Platform& platform) {
    const ProfileFile ini{platform.profiles, WritelogIniPath(platform.system)};
    const std::string recent =
        ini.ReadString("Recent File List", "File1", "c:\\x.wl", kRecentFileSize);
    const std::size_t slash = recent.rfind('\\');
    return slash == std::string::npos ? std::string() : recent.substr(0, slash);
}

// "Snap<radio>T<YYYYMMDDHHMMSS>.log" in UTC: names sort by time, whatever the time zone.
std::string SnapshotPath(const std::string& folder, int radio, const SystemTime& time) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", time.year, time.month,
                  time.day, time.hour, time.minute, time.second);
    char path[kSnapshotPathBuffer];
    std::snprintf(path, sizeof path, "%s\\Snap%dT%s.log", folder.c_str(), radio, stamp);
    return path;
}

// The text up to its NUL as a text-mode file holds it: every LF written as CR LF.
std::string TextModeBytes(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

// The path of a snapshot that could not be written, or nothing.
std::optional<std::string> WriteSnapshot(const CommandContext& context, std::string_view text) {
    const Platform& platform = context.platform;
    const std::string path = SnapshotPath(RecentLogFolder(platform), context.activeRadio,
                                          platform.system.GetSystemTime());
    if (platform.system.WriteWholeFile(path, TextModeBytes(text))) return std::nullopt;
    return path;
}

}  // namespace

void SaveRttyriteSnapshot(const CommandContext& context) {
    const Platform& platform = context.platform;
    context.Post(ActiveRttyriteWindow(context), kWmCommand, kRttyriteEditCopy, 0);
    platform.system.Sleep(kCopyPause);
    if (!platform.clipboard.OpenClipboard(context.panel)) return;
    std::optional<std::string> unwritten;
    if (const std::optional<std::string> text = platform.clipboard.GetClipboardText()) {
        unwritten = WriteSnapshot(context, *text);
    }
    platform.clipboard.CloseClipboard();
    // A snapshot the operator believes saved but is lost is worse than a box; the box
    // waits until the clipboard is free for everyone again.
    if (unwritten) {
        platform.dialogs.MessageBoxA(context.panel, "Can't write the snapshot file " + *unwritten,
                                     "Quillo - Snapshot Not Saved", kMbOk | kMbIconExclamation);
    }
}

}  // namespace quillo
