#include "platform/sim/LiveObjects.h"

namespace quillo::sim {

std::ostream& operator<<(std::ostream& out, const LiveObjects& live) {
    return out << "fonts " << live.fonts << ", brushes " << live.brushes << ", screen DCs "
               << live.screenDCs << ", paint DCs " << live.paintDCs << ", timers " << live.timers
               << ", serial ports " << live.serialPorts << ", clipboards " << live.clipboards
               << ", hotkeys " << live.hotkeys << ", windows " << live.windows;
}

}  // namespace quillo::sim
