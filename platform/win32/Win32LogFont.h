// LogFont and LOGFONTA hold the same fields; the font calls and the font chooser
// convert between them here.
#pragma once

#include "platform/Types.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

LOGFONTA ToLOGFONTA(const LogFont& font);
LogFont FromLOGFONTA(const LOGFONTA& font);

}  // namespace quillo::win32
