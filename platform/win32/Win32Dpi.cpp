#include "platform/win32/Win32Dpi.h"

namespace quillo::win32 {
namespace {

template <typename Function>
void Find(HMODULE module, const char* name, Function& function) {
    // GetProcAddress gives a generic pointer; the signature is Windows' documented one.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

DpiFunctions Load() {
    DpiFunctions functions;
    const HMODULE user32 = ::GetModuleHandleA("user32.dll");
    if (user32 == nullptr) return functions;
    Find(user32, "GetDpiForWindow", functions.getDpiForWindow);
    Find(user32, "GetDpiForSystem", functions.getDpiForSystem);
    Find(user32, "SetThreadDpiAwarenessContext", functions.setThreadDpiAwarenessContext);
    Find(user32, "GetWindowDpiAwarenessContext", functions.getWindowDpiAwarenessContext);
    Find(user32, "LogicalToPhysicalPointForPerMonitorDPI",
         functions.logicalToPhysicalPointForPerMonitorDPI);
    Find(user32, "AdjustWindowRectExForDpi", functions.adjustWindowRectExForDpi);
    // From Windows' own folder only, never one a file beside the program could stand in
    // for; Windows 7 has no shcore, and without its loader update no such flag either.
    if (const HMODULE shcore = ::LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        Find(shcore, "GetDpiForMonitor", functions.getDpiForMonitor);
    }
    Find(user32, "PhysicalToLogicalPointForPerMonitorDPI",
         functions.physicalToLogicalPointForPerMonitorDPI);
    return functions;
}

}  // namespace

const DpiFunctions& Dpi() {
    static const DpiFunctions functions = Load();
    return functions;
}

UINT ScreenDpi() {
    const HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return USER_DEFAULT_SCREEN_DPI;
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace quillo::win32
