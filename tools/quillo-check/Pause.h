// The check's waits. While it waits, its own windows stay answered; Esc (a hotkey the
// progress window holds), the progress window's Stop or its closing end the run, by
// throwing Stopped from the wait, so that every program and file the run made goes with
// the unwinding.
#pragma once

#include <windows.h>

namespace quillo::check {

struct Stopped {};

// Posted to the check's thread by the progress window when the operator asks to stop.
inline constexpr UINT kStopMessage = WM_APP + 1;
// The id of the Esc hotkey, whose WM_HOTKEY also stops.
inline constexpr int kStopHotkey = 1;

// Waits `milliseconds`, dispatching the thread's messages meanwhile; throws Stopped once
// the operator asked to stop.
void Pause(int milliseconds);

}  // namespace quillo::check
