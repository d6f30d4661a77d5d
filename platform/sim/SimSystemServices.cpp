#include "platform/sim/SimSystemServices.h"

#include <algorithm>
#include <cstring>

#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

// GetModuleFileNameA's rule: at most size - 1 characters and a NUL; the count copied.
int CopyTruncated(const std::string& text, char* buffer, int size) {
    if (size <= 0) return 0;
    const int count = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

int SimSystemServices::GetModuleFileNameA(char* buffer, int size) {
    return CopyTruncated(modulePath, buffer, size);
}

unsigned SimSystemServices::GetWindowsDirectoryA(char* buffer, unsigned size) {
    // Too small a buffer gets nothing and learns the size it needs, as in Win32.
    if (windowsFolder.size() + 1 > size) return static_cast<unsigned>(windowsFolder.size() + 1);
    return static_cast<unsigned>(CopyTruncated(windowsFolder, buffer, static_cast<int>(size)));
}

void SimSystemServices::Sleep(unsigned milliseconds) {
    journal_.Add("sleep " + std::to_string(milliseconds));
    clock_.Advance(milliseconds);
}

std::uint32_t SimSystemServices::GetTickCount() {
    return static_cast<std::uint32_t>(clock_.Now());
}

SystemTime SimSystemServices::GetSystemTime() {
    SystemTime t = startTime;
    std::uint64_t ms = clock_.Now() + static_cast<std::uint64_t>(t.milliseconds);
    t.milliseconds = static_cast<int>(ms % 1000);
    std::uint64_t seconds = ms / 1000 + static_cast<std::uint64_t>(t.second) +
                            60 * (static_cast<std::uint64_t>(t.minute) +
                                  60 * static_cast<std::uint64_t>(t.hour));
    t.second = static_cast<int>(seconds % 60);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.hour = static_cast<int>(seconds / 3600 % 24);
    for (std::uint64_t days = seconds / 86400; days > 0; --days) {
        if (++t.day > DaysInMonth(t.year, t.month)) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
    return t;
}

bool SimSystemServices::MoveFileExA(const std::string& from, const std::string& to,
                                    std::uint32_t flags) {
    const bool moved = files_.Move(from, to, flags);
    journal_.Add(std::string(moved ? "file move " : "file move failed ") + from + " -> " + to);
    return moved;
}

bool SimSystemServices::WriteWholeFile(const std::string& path, const std::string& bytes) {
    const bool written = files_.Write(path, bytes);
    journal_.Add(std::string(written ? "file write " : "file write failed ") + path);
    return written;
}

}  // namespace quillo::sim
