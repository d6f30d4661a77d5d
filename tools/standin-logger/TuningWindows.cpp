#include "tools/standin-logger/TuningWindows.h"

#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {

void CreateTuningWindows(StandIn& standIn) {
    if (!standIn.options.tuning) return;
    struct Tuning {
        const char* title;
        const char* role;
    };
    constexpr Tuning kTuning[] = {
        {"WriteLog CW Receiver", "tune-cw"},
        {"WriteLog PSK Control", "tune-psk"},
        {"RTTY Control panel", "tune-rtty"},
    };
    const Point origin = standIn.options.mainPos;
    int top = origin.y + 600;
    for (const Tuning& tuning : kTuning) {
        const HWND window =
            CreateTopLevel(standIn, kPanelClass, tuning.title,
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, {origin.x + 420, top, 180, 80});
        Watch(standIn, window, tuning.role);
        ShowQuietly(window);
        top += 90;
    }
}

}  // namespace standin
