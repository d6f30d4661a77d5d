#include "store/CommandCatalogue.h"

#include <cstdio>
#include <optional>

#include "store/MissingEntries.h"
#include "store/Numbers.h"
#include "store/SectionReads.h"

namespace quillo {
namespace {

// The lists read each entry through 128 characters.
constexpr std::uint32_t kEntryBuffer = 128;

std::string CatalogueKey(const char* family, int number) {
    char key[32];
    std::snprintf(key, sizeof key, number < 100 ? "%s%02d" : "%s%03d", family, number);
    return key;
}

// The entry's value, or nothing when the key is missing or empty.
std::optional<std::string> ReadValue(const ProfileFile& settings, const char* family,
                                     int number) {
    std::string value =
        settings.ReadString(kCommandMapSection, CatalogueKey(family, number), "", kEntryBuffer);
    if (value.empty()) return std::nullopt;
    return value;
}

void AddEntry(const std::string& value, std::vector<CatalogueEntry>& list) {
    if (std::optional<CatalogueEntry> entry = ParseCatalogueValue(value)) {
        list.push_back(std::move(*entry));
    }
}

// Keys from `first` upward until the first missing or empty one, at most to `last`.
void ReadRun(const ProfileFile& settings, const char* family, int first, int last,
             std::vector<CatalogueEntry>& list) {
    for (int number = first; number <= last; ++number) {
        const std::optional<std::string> value = ReadValue(settings, family, number);
        if (!value) return;
        AddEntry(*value, list);
    }
}

constexpr int kNoUpperKey = 999999;

// The key families of "Command Map": "fnkey00", "menu00", "macro00" and upward.
constexpr char kFunctionKeyFamily[] = "fnkey";
constexpr char kMenuFamily[] = "menu";
constexpr char kMacroFamily[] = "macro";

}  // namespace

std::optional<CatalogueEntry> ParseCatalogueValue(std::string_view value) {
    const std::size_t bar = value.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    return CatalogueEntry{static_cast<int>(ReadLeadingInt32(value, 10).value),
                          std::string(value.substr(bar + 1))};
}

void SeedCommandCatalogue(const ProfileFile& settings) {
    WriteMissingEntries(settings, kCommandMapSection, BuiltInCatalogue());
}

CommandCatalogue ReadCommandCatalogue(const ProfileFile& file) {
    SectionReads reads(file.profiles);
    const ProfileFile settings{reads, file.path};
    CommandCatalogue catalogue;
    ReadRun(settings, kFunctionKeyFamily, 0, kNoUpperKey, catalogue.functionKeys);
    // The two-digit menu keys have gaps (75 and 76 never existed): a missing one is skipped.
    for (int number = 0; number < 100; ++number) {
        if (const auto value = ReadValue(settings, kMenuFamily, number)) {
            AddEntry(*value, catalogue.menuCommands);
        }
    }
    ReadRun(settings, kMenuFamily, 100, kNoUpperKey, catalogue.menuCommands);
    ReadRun(settings, kMacroFamily, 0, 99, catalogue.macros);
    ReadRun(settings, kMacroFamily, 100, kNoUpperKey, catalogue.macros);
    return catalogue;
}

CommandCatalogue BuiltInCommandCatalogue() {
    CommandCatalogue catalogue;
    const std::pair<const char*, std::vector<CatalogueEntry>*> families[] = {
        {kFunctionKeyFamily, &catalogue.functionKeys},
        {kMenuFamily, &catalogue.menuCommands},
        {kMacroFamily, &catalogue.macros},
    };
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        for (const auto& [family, list] : families) {
            if (std::string_view(seed.key).starts_with(family)) AddEntry(seed.value, *list);
        }
    }
    return catalogue;
}

}  // namespace quillo
