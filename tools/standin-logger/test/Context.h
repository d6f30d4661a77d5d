// What the checks share: the logger's options, the windows found so far, the messages
// posted with the journal lines they must leave, and the failures.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tools/standin-logger/Options.h"

namespace check {

// Every wait polls in steps of this many milliseconds and gives up after the limit.
constexpr DWORD kStepMs = 20;
constexpr DWORD kLimitMs = 15000;

template <typename Condition>
bool PollUntil(Condition condition, DWORD limitMs = kLimitMs) {
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline) return false;
        Sleep(kStepMs);
    }
    return true;
}

// A journal line without its time: "ROLE MESSAGE WPARAM LPARAM".
struct JournalEntry {
    std::string role;
    std::string message;
    unsigned long long wParam;
    unsigned long long lParam;

    std::string Text() const;
};

struct Context {
    standin::Options options;
    HWND main = nullptr;
    HWND entryBar = nullptr;
    std::vector<std::string> failures;
    std::vector<JournalEntry> expected;  // in the order posted
    int barriers = 0;

    void Fail(const std::string& problem);
    // Posts as the panel does and notes the line the logger's journal must show for it.
    void Post(HWND window, const std::string& role, UINT message, WPARAM wParam, LPARAM lParam);
    // Posts a left click (down and up) as the panel's macros do.
    void Click(HWND window, const std::string& role, WPARAM wParam, LPARAM lParam);
    // Returns once the logger has handled everything posted to it before: the barrier is a
    // key that means nothing, and its journal line comes after all of theirs.
    bool Barrier();

    HWND Entry(int radio) const;
};

// The journal file's lines, read while the logger may still write it.
std::vector<std::string> ReadJournal(const std::string& path);

}  // namespace check
