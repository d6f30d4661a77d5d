#include "platform/sim/SimDesktop.h"

namespace quillo::sim {

SimDesktop::SimDesktop() {
    files.AddFolder("C:\\");
    files.AddFolder("C:\\Quillo");
    files.AddFolder("C:\\Windows");
    windows.strings[101] = "&About Quillo...";
}

Platform SimDesktop::platform() {
    return Platform{windows, graphics, profiles, system, clipboard, serial, dialogs, dialogHost};
}

}  // namespace quillo::sim
