// The floor of what the panel must pay before its first control: the bare dialog with
// Quillo.exe's manifest (common controls 6, per-monitor DPI awareness) and the common
// controls loaded and registered as Quillo.exe does, for its tooltips and hotkey field.
#include "bench/exe/BareDialog.h"

// After windows.h, which it needs.
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_HOTKEY_CLASS | ICC_BAR_CLASSES;
    ::InitCommonControlsEx(&controls);
    return quillo::bench::RunBareDialog(instance);
}
