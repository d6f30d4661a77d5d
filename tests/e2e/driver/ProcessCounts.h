// What a process holds: its GDI objects, its USER objects and its kernel handles, read
// from another process. Wine 8 counts none of them (GetGuiResources fails with
// ERROR_CALL_NOT_IMPLEMENTED, GetProcessHandleCount gives 0); there each is counted from
// what Wine does keep, and the count says how it was made.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace driver {

struct Count {
    unsigned long value = 0;
    std::string how;  // "GetGuiResources", or the way it was counted instead
};

struct ProcessCounts {
    Count gdi;
    Count user;
    Count handles;
};

// Nothing when the process cannot be opened or read; *error says why.
std::optional<ProcessCounts> CountProcessResources(DWORD pid, std::string* error);

}  // namespace driver
