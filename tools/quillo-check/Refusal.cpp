#include "tools/quillo-check/Refusal.h"

#include <algorithm>

#include "engine/LoggerWindows.h"

namespace quillo::check {

std::optional<std::string> RefusalReason(const std::vector<TopWindow>& windows,
                                         const std::vector<std::uint32_t>& ours) {
    for (const TopWindow& window : windows) {
        // The same test the panel finds the logger by: a title that holds " - WriteLog".
        if (window.title.find(kMainWindowTitlePart) == std::string::npos) continue;
        if (std::find(ours.begin(), ours.end(), window.processId) != ours.end()) continue;
        return "WriteLog is running (\"" + window.title +
               "\"). The panel under test would find it and press keys in your log. Close "
               "WriteLog, then run the check again.";
    }
    return std::nullopt;
}

}  // namespace quillo::check
