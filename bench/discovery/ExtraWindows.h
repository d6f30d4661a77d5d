// The crowd that the discovery benchmark searches through: plain top-level windows of
// another process, as other programs' windows are to the panel.
#pragma once

namespace bench {

// The title of a hidden window that appears once all the windows are open and painted.
inline constexpr char kReadyTitle[] = "Quillo bench windows ready";

// Opens `count` small windows titled "Quillo bench window 1" up to `count`, then runs
// their message loop until the process is ended; returns the exit code.
int HostExtraWindows(int count);

}  // namespace bench
