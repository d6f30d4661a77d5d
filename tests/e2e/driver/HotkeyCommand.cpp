// hold-hotkey: a chord registered by another program than the panel, as a program the
// operator runs beside it might hold one; kept until the time is up or the process ends.
#include <cstdio>

#include "CommandSupport.h"
#include "Commands.h"

namespace driver {

int HoldHotkeyCommand(const Arguments& arguments) {
    const auto values = ValuesOf(arguments.words, 0, 3);
    if (!values || arguments.words.size() != 3 || (*values)[2] < 0) {
        return Report(kUsage, "hold-hotkey needs MODIFIERS VK SECONDS");
    }
    const auto& v = *values;
    // A thread's own hotkey: no window is needed to hold it.
    if (!RegisterHotKey(nullptr, 1, static_cast<UINT>(v[0]), static_cast<UINT>(v[1]))) {
        return Report(kNotThere, "RegisterHotKey failed with error " + std::to_string(GetLastError()));
    }
    // The test starts the panel only once it reads this.
    std::printf("held\n");
    std::fflush(stdout);
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(v[2]) * 1000;
    MSG message;
    while (GetTickCount64() < deadline) {
        // A press of the chord comes here; it is only taken off the queue.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    UnregisterHotKey(nullptr, 1);
    return kDone;
}

}  // namespace driver
