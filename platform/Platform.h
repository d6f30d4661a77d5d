// The platform as the other folders see it: one reference per concern, handed down
// from the program's entry point (or a test) to whoever needs it.
#pragma once

#include "platform/Clipboard.h"
#include "platform/CommonDialogs.h"
#include "platform/DialogHost.h"
#include "platform/Graphics.h"
#include "platform/ProfileFiles.h"
#include "platform/SerialPorts.h"
#include "platform/SystemServices.h"
#include "platform/WindowSystem.h"

namespace quillo {

struct Platform {
    WindowSystem& windows;
    Graphics& graphics;
    ProfileFiles& profiles;
    SystemServices& system;
    Clipboard& clipboard;
    SerialPorts& serial;
    CommonDialogs& dialogs;
    DialogHost& dialogHost;
};

}  // namespace quillo
