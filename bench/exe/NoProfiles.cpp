// The floor of a later start: Quillo.exe whole, with its profile files in memory, already
// holding what a first start writes, so that its profile calls cost nothing. bench-exe.sh
// times its start beside Quillo.exe's: what is left is the panel's own start.
#include "app/QuilloApp.h"
#include "platform/sim/MemoryProfiles.h"
#include "platform/win32/Win32Platform.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const quillo::win32::Win32Platform win32(instance);
    const quillo::Platform& real = win32.Get();
    quillo::profile::MemoryProfiles memory;
    const quillo::ContestPaths paths = quillo::ResolveContestPath(real.system, memory);
    quillo::SeedContestFile({memory, paths.contestPath});
    quillo::SeedCommandCatalogue({memory, paths.settingsPath});
    return quillo::RunQuillo({real.windows, real.graphics, memory, real.system, real.clipboard,
                              real.serial, real.dialogs, real.dialogHost});
}
