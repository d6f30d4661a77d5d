// The simulated desktop: one of each simulated service over one journal and one virtual
// clock. A host test builds a scene on it, hands Platform() to the code under test and
// asserts on the journal, the windows, the files and the ports.
#pragma once

#include "platform/Platform.h"
#include "platform/sim/Journal.h"
#include "platform/sim/LiveObjects.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/SimCommonDialogs.h"
#include "platform/sim/SimDialogHost.h"
#include "platform/sim/SimFileSystem.h"
#include "platform/sim/SimGraphics.h"
#include "platform/sim/SimProfileFiles.h"
#include "platform/sim/SimSerialPorts.h"
#include "platform/sim/SimSystemServices.h"
#include "platform/sim/SimWindowSystem.h"

namespace quillo::sim {

class SimDesktop {
public:
    // The program's folder and the Windows folder exist from the start.
    SimDesktop();
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    Platform platform();
    // What every service holds for its callers now.
    LiveObjects Live() const;

    VirtualClock clock;
    Journal journal{clock};
    SimFileSystem files;
    SimWindowSystem windows{journal, clock};
    SimGraphics graphics{journal};
    SimProfileFiles profiles{files, journal};
    SimSystemServices system{files, journal, clock};
    SimClipboard clipboard{journal};
    SimSerialPorts serial{journal};
    SimCommonDialogs dialogs{journal};
    SimDialogHost dialogHost{windows, journal};
};

}  // namespace quillo::sim
