// The integrity level in a process's token, which decides whether Windows lets one
// process's messages reach another's windows.
#pragma once

#include <optional>

#include "platform/Types.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

// Nothing when the token or its label cannot be read.
std::optional<IntegrityLevel> IntegrityLevelOfProcess(HANDLE process);

// Opened with the least right that reads a token, which a process of higher rights still
// grants; nothing when even that is refused or the window has gone.
std::optional<IntegrityLevel> IntegrityLevelOfWindowOwner(HWND window);

}  // namespace quillo::win32
