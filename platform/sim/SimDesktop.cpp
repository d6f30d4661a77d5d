#include "platform/sim/SimDesktop.h"

namespace quillo::sim {

SimDesktop::SimDesktop() {
    files.AddFolder("C:\\");
    files.AddFolder("C:\\Quillo");
    files.AddFolder("C:\\Windows");
    windows.strings[101] = "&About Quillo...";
}

LiveObjects SimDesktop::Live() const {
    LiveObjects live;
    live.fonts = graphics.Fonts().size();
    live.brushes = graphics.Brushes().size();
    live.screenDCs = graphics.ScreenDCs();
    live.paintDCs = dialogHost.PaintsOpen();
    live.timers = windows.Timers().size();
    live.serialPorts = serial.OpenHandles();
    live.clipboards = clipboard.IsOpen() ? 1 : 0;
    live.hotkeys = windows.Hotkeys().size();
    live.windows = windows.WindowCount();
    return live;
}

Platform SimDesktop::platform() {
    return Platform{windows, graphics, profiles, system, clipboard, serial, dialogs, dialogHost};
}

}  // namespace quillo::sim
