// Watching a window: its messages go into the journal under its role, then to a
// handler that does what the logger does with them, then to the window itself.
#pragma once

#include <windows.h>

#include <string>

#include "tools/standin-logger/StandIn.h"

namespace standin {

// Returns true when it has dealt with the message, which then goes no further.
using Handler = bool (*)(StandIn& standIn, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct Watched {
    StandIn* standIn;
    HWND window;
    std::string role;
    Handler handler;
};

// Role names: "main", "entry0", "kbd1", and a control as its window's role, "/" and its
// id: "kbd1/1000".
void Watch(StandIn& standIn, HWND window, std::string role, Handler handler = nullptr);

// Stops watching every window, before the record goes.
void UnwatchAll(StandIn& standIn);

}  // namespace standin
