#include "store/CommandCatalogue.h"

#include <cstdio>
#include <optional>

#include "store/Numbers.h"

namespace quillo {
namespace {

// Seeding checks presence through 1024 characters, the reader lists through 128.
constexpr std::uint32_t kSeedBuffer = 1024;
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
    const std::size_t bar = value.find('|');
    if (bar == std::string::npos) return;
    list.push_back({static_cast<int>(ReadLeadingInt32(value, 10).value), value.substr(bar + 1)});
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

}  // namespace

void SeedCommandCatalogue(const ProfileFile& settings) {
    for (const CatalogueSeed& seed : BuiltInCatalogue()) {
        if (settings.ReadString(kCommandMapSection, seed.key, "", kSeedBuffer).empty()) {
            settings.WriteString(kCommandMapSection, seed.key, seed.value);
        }
    }
}

CommandCatalogue ReadCommandCatalogue(const ProfileFile& settings) {
    CommandCatalogue catalogue;
    ReadRun(settings, "fnkey", 0, kNoUpperKey, catalogue.functionKeys);
    // The two-digit menu keys have gaps (75 and 76 never existed): a missing one is skipped.
    for (int number = 0; number < 100; ++number) {
        if (const auto value = ReadValue(settings, "menu", number)) {
            AddEntry(*value, catalogue.menuCommands);
        }
    }
    ReadRun(settings, "menu", 100, kNoUpperKey, catalogue.menuCommands);
    ReadRun(settings, "macro", 0, 99, catalogue.macros);
    ReadRun(settings, "macro", 100, kNoUpperKey, catalogue.macros);
    return catalogue;
}

}  // namespace quillo
