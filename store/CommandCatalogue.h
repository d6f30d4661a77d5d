// The command catalogue in the settings file's "Command Map": the logger's function
// keys, its menu commands and Quillo's macros, as the Command Wizard offers them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "store/Profile.h"

namespace quillo {

inline constexpr char kCommandMapSection[] = "Command Map";

struct CatalogueSeed {
    const char* key;
    const char* value;  // code, bar, text
};

// The built-in entries in writing order: function keys, menu commands, macros.
std::span<const CatalogueSeed> BuiltInCatalogue();

// Writes every built-in entry that is missing or empty; entries present stay as the
// user left them, and entries under other key numbers are never touched.
void SeedCommandCatalogue(const ProfileFile& settings);

struct CatalogueEntry {
    int code = 0;      // the decimal number at the start of the value
    std::string text;  // everything after the first bar
    bool operator==(const CatalogueEntry&) const = default;
};

struct CommandCatalogue {
    std::vector<CatalogueEntry> functionKeys;
    std::vector<CatalogueEntry> menuCommands;
    std::vector<CatalogueEntry> macros;
};

// The three lists as the Command Wizard reads them. A value without a bar has no text
// to offer and is left out, without ending its list.
CommandCatalogue ReadCommandCatalogue(const ProfileFile& settings);

}  // namespace quillo
