#include "platform/win32/Win32Platform.h"

namespace quillo::win32 {

Win32Platform::Win32Platform(HINSTANCE module)
    : windows_(module),
      dialogHost_(module),
      platform_{windows_,   graphics_, profiles_, system_,
                clipboard_, serial_,   dialogs_,  dialogHost_} {}

}  // namespace quillo::win32
