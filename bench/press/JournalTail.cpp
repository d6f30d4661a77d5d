#include "JournalTail.h"

#include <cstdlib>

namespace bench {
namespace {

// The logger writes a line per message; a short nap keeps the poll off the panel's core.
constexpr DWORD kPollStepMs = 2;

}  // namespace

JournalTail::JournalTail(const std::string& path) {
    // The logger keeps writing the file, so it is shared every way.
    file_ = CreateFileA(path.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (IsOpen()) SetFilePointer(file_, 0, nullptr, FILE_END);
}

JournalTail::~JournalTail() {
    if (IsOpen()) CloseHandle(file_);
}

std::optional<std::string> JournalTail::NextLine() {
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        DWORD read = 0;
        if (!ReadFile(file_, buffer, sizeof buffer, &read, nullptr) || read == 0) {
            return std::nullopt;
        }
        pending_.append(buffer, read);
    }
}

std::optional<long long> JournalTail::WaitFor(const std::string& entry, DWORD timeoutMs) {
    if (!IsOpen()) return std::nullopt;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        while (const std::optional<std::string> line = NextLine()) {
            if (line->rfind(entry, 0) != 0) continue;
            // The time is the line's last word.
            return std::atoll(line->c_str() + line->rfind(' ') + 1);
        }
        if (GetTickCount64() >= deadline) return std::nullopt;
        Sleep(kPollStepMs);
    }
}

}  // namespace bench
