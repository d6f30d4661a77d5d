// The command catalogue in the settings file's "Command Map": the logger's function
// keys, its menu commands and Quillo's macros, as the Command Wizard offers them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/Profile.h"

namespace quillo {

inline constexpr char kCommandMapSection[] = "Command Map";

// An entry's value: code, bar, text.
using CatalogueSeed = ProfileEntry;

// The built-in entries in writing order: function keys, menu commands, macros.
std::span<const CatalogueSeed> BuiltInCatalogue();

// Writes every built-in entry that is missing or empty, in the catalogue's order; entries
// present stay as the user left them, and entries under other key numbers are never
// touched. One read of the section answers every check, and a settings file without
// the section gets the whole catalogue with one write.
void SeedCommandCatalogue(const ProfileFile& settings);

struct CatalogueEntry {
    int code = 0;      // the decimal number at the start of the value
    std::string text;  // everything after the first bar
    bool operator==(const CatalogueEntry&) const = default;
};

// An entry's value as the lists read it: the code the strtol way, the text after the first
// bar; nothing for a value without a bar.
std::optional<CatalogueEntry> ParseCatalogueValue(std::string_view value);

struct CommandCatalogue {
    std::vector<CatalogueEntry> functionKeys;
    std::vector<CatalogueEntry> menuCommands;
    std::vector<CatalogueEntry> macros;
};

// The three lists as the Command Wizard reads them. A value without a bar has no text
// to offer and is left out, without ending its list.
CommandCatalogue ReadCommandCatalogue(const ProfileFile& settings);

// The three lists as a freshly seeded settings file gives them to the Command Wizard:
// what the operator's guide lists.
CommandCatalogue BuiltInCommandCatalogue();

}  // namespace quillo
