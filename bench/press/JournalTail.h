// The stand-in logger's journal as it grows: the lines written after the tail was opened.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace bench {

class JournalTail {
public:
    // Starts at the journal's current end; nothing is open when the file is not there.
    explicit JournalTail(const std::string& path);
    ~JournalTail();
    JournalTail(const JournalTail&) = delete;
    JournalTail& operator=(const JournalTail&) = delete;

    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    // The time (milliseconds since 1970) of the next line that begins with `entry`,
    // skipping the lines before it; nothing when none comes within `timeoutMs`.
    std::optional<long long> WaitFor(const std::string& entry, DWORD timeoutMs);

private:
    std::optional<std::string> NextLine();

    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::string pending_;
};

}  // namespace bench
