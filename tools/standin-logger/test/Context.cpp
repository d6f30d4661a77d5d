/*
 * Acts on the logger and keeps a record of it, so that its journal can be compared with that
 * record later. Post notes the journal line a message must leave and then posts it; Click and
 * Barrier go through Post, so their lines join the same list in posting order. ReadJournal reads
 * the file back, and Barrier uses it to learn how far the logger has got.
 */
#include "tools/standin-logger/test/Context.h"

#include <algorithm>

#include "tools/standin-logger/JournalFormat.h"

namespace check {
namespace {

constexpr WPARAM kBarrierKey = 0xFF;  // no key has this code

}  // namespace

std::string JournalEntry::Text() const {
    return standin::JournalEntryText(role, message.c_str(), wParam, lParam);
}

void Context::Fail(const std::string& problem) { failures.push_back(problem); }

void Context::Post(HWND window, const std::string& role, UINT message, WPARAM wParam,
                   LPARAM lParam) {
    // A message the journal has no name for is still posted, but no line is expected for it.
    if (const char* name = standin::JournalMessageName(message)) {
        expected.push_back({role, name, static_cast<unsigned long long>(wParam),
                            static_cast<unsigned long long>(lParam)});
    }
    if (!PostMessageA(window, message, wParam, lParam)) {
        Fail("could not post to " + role);
    }
}

void Context::Click(HWND window, const std::string& role, WPARAM wParam, LPARAM lParam) {
    Post(window, role, WM_LBUTTONDOWN, wParam, lParam);
    Post(window, role, WM_LBUTTONUP, wParam, lParam);
}

bool Context::Barrier() {
    ++barriers;
    // The growing count goes out as lParam, so the line of an earlier barrier cannot pass for this
    // one.
    Post(main, "main", WM_KEYUP, kBarrierKey, barriers);
    // This relies on Post having just added the entry, which it does only while the journal has a
    // name for WM_KEYUP. The space ends the last field, so a number does not match a longer one
    // that starts with the same digits.
    const std::string line = expected.back().Text() + " ";
    const bool seen = PollUntil([&] {
        const std::vector<std::string> lines = ReadJournal(options.journal);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(line, 0) == 0; });
    });
    if (!seen) Fail("the logger did not handle a message within 15 s");
    return seen;
}

HWND Context::Entry(int radio) const { return GetDlgItem(entryBar, 1100 + radio); }

std::vector<std::string> ReadJournal(const std::string& path) {
    std::vector<std::string> lines;
    // The write share is needed to open the file while the logger holds it open for writing.
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened gives no lines, so a polling caller simply tries again.
    if (file == INVALID_HANDLE_VALUE) return lines;
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    // Only whole lines: the logger may be writing the last one.
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace check
