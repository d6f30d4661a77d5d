// What the simulated desktop has handed out and not yet had back: the things a program
// that runs for a 48-hour contest must not pile up.
#pragma once

#include <cstddef>
#include <ostream>

namespace quillo::sim {

struct LiveObjects {
    std::size_t fonts = 0;
    std::size_t brushes = 0;
    std::size_t screenDCs = 0;   // GetScreenDC without its ReleaseScreenDC
    std::size_t paintDCs = 0;    // BeginPaint without its EndPaint
    std::size_t timers = 0;
    std::size_t serialPorts = 0;  // open handles
    std::size_t clipboards = 0;   // 1 while the clipboard is open
    std::size_t hotkeys = 0;
    std::size_t windows = 0;
    bool operator==(const LiveObjects&) const = default;
};

// "fonts 2, brushes 0, ...": how a failed comparison reads.
std::ostream& operator<<(std::ostream& out, const LiveObjects& live);

}  // namespace quillo::sim
