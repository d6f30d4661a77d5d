#include "tools/quillo-check/Pause.h"

namespace quillo::check {
namespace {

bool AsksToStop(const MSG& message) {
    return message.message == kStopMessage ||
           (message.message == WM_HOTKEY && message.wParam == kStopHotkey) ||
           (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE);
}

}  // namespace

void Pause(int milliseconds) {
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (AsksToStop(message)) throw Stopped{};
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= until) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
    }
}

}  // namespace quillo::check
