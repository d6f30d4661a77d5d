// The crowd that the discovery benchmark searches through: plain top-level windows of
// another process, as other programs' windows are to the panel.
#pragma once

namespace bench {

// Opens `count` small windows titled "Quillo bench window 1" up to `count`, then runs
// their message loop until the process is ended; returns the exit code.
int HostExtraWindows(int count);

}  // namespace bench
