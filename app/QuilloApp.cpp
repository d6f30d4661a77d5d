#include "app/QuilloApp.h"

#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"

namespace quillo {

int RunQuillo(const Platform& platform) {
    // Until the panel exists the program prepares its files and ends: the settings
    // file beside it, the contest file's defaults and the command catalogue.
    const ContestPaths paths = ResolveContestPath(platform.system, platform.profiles);
    SeedContestFile(ProfileFile{platform.profiles, paths.contestPath});
    SeedCommandCatalogue(ProfileFile{platform.profiles, paths.settingsPath});
    return 0;
}

}  // namespace quillo
