// The check itself: the panel and the stand-in logger started in a folder of the check's
// own, driven with real input, and each step read back from the logger's journal and the
// panel's title.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/quillo-check/Report.h"

namespace quillo::check {

struct Outcome {
    // Not empty when the check did not run at all.
    std::string refusal;
    std::vector<CheckResult> results;
};

// Two serial ports joined by a cable or a virtual pair: the panel sends on the first, the
// check reads the second. Both empty when the operator named none.
struct PortPair {
    std::string send;
    std::string read;
};

// Runs every step with the Quillo.exe and standin-logger.exe in `home`, leaving the .ini
// files there as they were and checking that they are.
Outcome RunChecks(const std::filesystem::path& home, const PortPair& ports);

}  // namespace quillo::check
