// The journal's line format, shared by the logger that writes it and the checker that
// reads it: "ROLE MESSAGE WPARAM LPARAM TIME".
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The name of a message that goes into the journal, or null for one that does not.
const char* JournalMessageName(UINT message);

// A line without its time: role, message name, wParam in decimal, lParam in hexadecimal.
std::string JournalEntryText(const std::string& role, const char* messageName,
                             unsigned long long wParam, unsigned long long lParam);

}  // namespace standin
