// Who may take the foreground on the simulated desktop. Windows lets a process bring a
// window to the foreground only in some cases (SetForegroundWindow, Remarks): among them
// when it is the foreground process, when there is no foreground window, or when it
// received the last input event, such as a click, a key or a hotkey it registered.
// Otherwise the call fails, the foreground stays where it is, and Windows flashes the
// target's taskbar button instead: "an application cannot force a window to the
// foreground while the user is working with another window". Wine lets every call through.
// The lock time-out, LockSetForegroundWindow and open menus are left out: nothing here
// depends on them.
#pragma once

#include <cstdint>

namespace quillo::sim {

// The process that runs the program under test; every other program's windows name
// their own.
inline constexpr std::uint32_t kProgramUnderTest = 1;

struct ForegroundLock {
    // false: Wine's behaviour, where every call succeeds.
    bool enforced = true;
    // The process the last click, key or hotkey went to; at the start the program under
    // test, as when the operator has just clicked it.
    std::uint32_t lastInput = kProgramUnderTest;

    // Whether `caller` may move the foreground away from `foreground` (0: no foreground).
    bool Allows(std::uint32_t caller, std::uint32_t foreground) const {
        return !enforced || foreground == 0 || caller == foreground || caller == lastInput;
    }
};

}  // namespace quillo::sim
