// The operator's guide's lists of the catalogue (macros, function keys, menu commands) as
// markdown, made from the catalogue itself so that the guide never offers what the
// program does not.
#pragma once

#include <string>
#include <vector>

#include "store/CommandCatalogue.h"

namespace quillo::guide {

// A named part of the guide that the generator writes.
struct GuideBlock {
    std::string name;
    std::string text;  // whole lines, each ending in "\n"
};

// "macros": a table of every macro by number, with the item that runs it.
// "function-keys": the key items in the catalogue's order, on lines of at most 88
// characters.
// "menu-commands": a table of the menu commands by menu path, each pair of code and
// path once.
std::vector<GuideBlock> CatalogueBlocks(const CommandCatalogue& catalogue);

}  // namespace quillo::guide
