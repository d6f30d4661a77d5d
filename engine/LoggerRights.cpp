#include "engine/LoggerRights.h"

#include "platform/Win32Constants.h"

namespace quillo {

bool LoggerOutranksPanel(std::optional<IntegrityLevel> logger, std::optional<IntegrityLevel> panel) {
    // A level that cannot be read proves nothing; a warning on a guess would send the
    // operator after a cause that is not there.
    return logger && panel && *logger > *panel;
}

void TellWhenLoggerOutranksPanel(const Platform& platform, WindowHandle panel,
                                 WindowHandle loggerMain, bool& told) {
    if (told || loggerMain == 0) return;
    if (!LoggerOutranksPanel(platform.windows.IntegrityLevelOfWindowProcess(loggerMain),
                             platform.system.OwnIntegrityLevel())) {
        return;
    }
    told = true;
    platform.dialogs.MessageBoxA(panel, kLoggerRightsText, kLoggerRightsCaption,
                                 kMbOk | kMbIconExclamation);
}

}  // namespace quillo
