#include "platform/sim/SimDesktop.h"

namespace quillo::sim {

SimDesktop::SimDesktop() {
    files.AddFolder("C:\\");
    files.AddFolder("C:\\Quillo");
    files.AddFolder("C:\\Windows");
}

Platform SimDesktop::platform() {
    return Platform{windows, graphics, profiles, system, clipboard, serial, dialogs};
}

}  // namespace quillo::sim
