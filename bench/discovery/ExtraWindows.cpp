#include "ExtraWindows.h"

#include <windows.h>

#include <string>

namespace bench {
namespace {

constexpr char kClass[] = "QuilloBenchWindow";
// In the lower right of a 1280 x 1024 screen: clear of the stand-in logger, whose entry
// windows' corners must stay visible for the active radio.
constexpr int kLeft = 900;
constexpr int kTop = 620;
constexpr int kColumns = 25;

}  // namespace

int HostExtraWindows(int count) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClass;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    if (RegisterClassA(&windowClass) == 0) return 1;
    for (int i = 1; i <= count; ++i) {
        const std::string title = "Quillo bench window " + std::to_string(i);
        const int x = kLeft + (i % kColumns) * 12;
        const int y = kTop + (i / kColumns) * 9;
        if (CreateWindowExA(0, kClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 80,
                            40, nullptr, nullptr, instance, nullptr) == nullptr) {
            return 1;
        }
    }
    // Every window painted and every event of the display taken in before the marker
    // appears: a host still busy would slow the server that the measured calls ask.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    CreateWindowExA(0, kClass, kReadyTitle, WS_OVERLAPPEDWINDOW, 0, 0, 80, 40, nullptr, nullptr,
                    instance, nullptr);
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

}  // namespace bench
