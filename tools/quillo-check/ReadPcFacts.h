// Reads on Windows what the report says about the PC: Quillo.exe's version from its version
// resource, Windows' own version (not the one it tells programs without a manifest), and
// each monitor's scale. The stand-in logger's awareness comes from its journal later.
#pragma once

#include <filesystem>

#include "tools/quillo-check/PcFacts.h"

namespace quillo::check {

PcFacts ReadPcFacts(const std::filesystem::path& quilloExe);

}  // namespace quillo::check
