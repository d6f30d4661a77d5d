#include "tools/standin-logger/JournalFormat.h"

#include <cstdio>

namespace standin {
namespace {

struct MessageName {
    UINT message;
    const char* name;
};

constexpr MessageName kJournaled[] = {
    {WM_COMMAND, "WM_COMMAND"}, {WM_KEYDOWN, "WM_KEYDOWN"},         {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},       {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},   {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
};

}  // namespace

const char* JournalMessageName(UINT message) {
    for (const MessageName& entry : kJournaled) {
        if (entry.message == message) return entry.name;
    }
    return nullptr;
}

std::string JournalEntryText(const std::string& role, const char* messageName,
                             unsigned long long wParam, unsigned long long lParam) {
    // Roles are short names of our own; the bound only keeps the line in its buffer.
    char text[160];
    std::snprintf(text, sizeof text, "%.80s %s %llu 0x%08llX", role.c_str(), messageName, wParam,
                  lParam);
    return text;
}

}  // namespace standin
