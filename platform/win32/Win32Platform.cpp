#include "platform/win32/Win32Platform.h"

#include <commctrl.h>

namespace quillo::win32 {
namespace {

// The hotkey field and the buttons' tooltips are common controls: their window classes
// exist once this has run.
HINSTANCE WithCommonControls(HINSTANCE module) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_HOTKEY_CLASS | ICC_BAR_CLASSES;
    ::InitCommonControlsEx(&controls);
    return module;
}

}  // namespace

Win32Platform::Win32Platform(HINSTANCE module)
    : windows_(WithCommonControls(module)),
      dialogHost_(module),
      platform_{windows_,   graphics_, profiles_, system_,
                clipboard_, serial_,   dialogs_,  dialogHost_} {}

}  // namespace quillo::win32
