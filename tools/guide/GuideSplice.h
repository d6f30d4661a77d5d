// The generated parts of the guide: each stands between a begin and an end marker line,
// and is replaced whole, leaving every other line of the guide as it is.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/guide/GuideTables.h"

namespace quillo::guide {

// "<!-- begin NAME: made from the built-in catalogue by tools/guide -->"
std::string BeginMarker(std::string_view name);
// "<!-- end NAME -->"
std::string EndMarker(std::string_view name);

struct Spliced {
    std::string text;     // the guide with every block in place
    std::string problem;  // why it could not be made: "" when it was
};

// Every block must have its two markers, once each and in that order: a guide that has
// lost a list must not ship without it.
Spliced SpliceBlocks(std::string_view guide, std::span<const GuideBlock> blocks);

}  // namespace quillo::guide
