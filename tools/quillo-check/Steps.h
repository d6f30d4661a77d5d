// The check itself: the panel and the stand-in logger started in a folder of the check's
// own, driven with real input, and each step read back from the logger's journal and the
// panel's title.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/quillo-check/PortChoice.h"
#include "tools/quillo-check/Report.h"

namespace quillo::check {

struct Outcome {
    // Not empty when the check did not run at all.
    std::string refusal;
    std::vector<CheckResult> results;
    // As the stand-in logger's journal said it ran ("DPI-UNAWARE"); "" when it never did.
    std::string loggerAwareness;
    // The operator stopped the check; what it started and made is gone.
    bool stopped = false;
};

// Told as each step begins: its number from 1, how many there are, and what it does.
using Progress = std::function<void(int step, int steps, const std::string& what)>;

// Runs every step with the Quillo.exe and standin-logger.exe in `home`, leaving the .ini
// files there as they were and checking that they are.
Outcome RunChecks(const std::filesystem::path& home, const PortPair& ports, const Progress& progress);

}  // namespace quillo::check
