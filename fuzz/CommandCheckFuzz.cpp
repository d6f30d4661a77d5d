// The Command Wizard's check and the press agree. Every string the wizard accepts,
// pressed as a button, posts only key, menu and macro numbers that the catalogue's lists
// hold, and carries no bar into its definition; and every key item that the press reads
// as a listed key is accepted. The operator may correct the function keys' numbers in the
// catalogue; the press never reads them, so both hold with a catalogue so corrected, a key
// going by the number a fresh catalogue pairs with its name.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/CommandCheck.h"
#include "engine/CommandString.h"
#include "fuzz/FuzzCheck.h"
#include "platform/sim/SimDesktop.h"

namespace {

// The catalogue a first start writes, read back as the wizard reads it; `corrected`
// gives each function key the logger's command number, without its accelerator word.
quillo::CommandCatalogue Catalogue(bool corrected) {
    quillo::sim::SimDesktop desk;
    const quillo::ProfileFile settings{desk.profiles, "C:\\Quillo\\Quillo.ini"};
    quillo::SeedCommandCatalogue(settings);
    quillo::CommandCatalogue catalogue = quillo::ReadCommandCatalogue(settings);
    if (corrected) {
        for (quillo::CatalogueEntry& key : catalogue.functionKeys) key.code &= 0xFFFF;
    }
    return catalogue;
}

bool Holds(const std::vector<quillo::CatalogueEntry>& list, std::int32_t code) {
    for (const quillo::CatalogueEntry& entry : list) {
        if (entry.code == code) return true;
    }
    return false;
}

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The number a fresh catalogue pairs with a key name, in any case; 0 for a name it lacks.
std::int32_t FreshKeyNumber(std::string_view name) {
    static const quillo::CommandCatalogue fresh = Catalogue(false);
    for (const quillo::CatalogueEntry& key : fresh.functionKeys) {
        if (Folded(key.text) == Folded(name)) return key.code;
    }
    return 0;
}

// A key item the press reads as the key its name lists stands alone as a valid string.
void CheckKeysPressed(std::string_view input, const quillo::CommandCatalogue& catalogue) {
    quillo::ForEachCommandItem(input, [&](const quillo::CommandItem& item) {
        if (item.kind != quillo::CommandItemKind::Key) return;
        const std::int32_t listed = FreshKeyNumber(item.text);
        if (listed == 0 || quillo::KeyItemValue(item.text) != listed) return;
        const std::string alone = "[" + std::string(item.text) + "]";
        quillo::fuzz::Check(quillo::ValidateCommandString(alone, catalogue).Valid());
    });
}

void CheckAccepted(std::string_view input, const quillo::CommandCatalogue& catalogue) {
    using quillo::fuzz::Check;
    if (!quillo::ValidateCommandString(input, catalogue).Valid()) return;
    Check(input.find('|') == std::string_view::npos);
    quillo::ForEachCommandItem(input, [&](const quillo::CommandItem& item) {
        switch (item.kind) {
            case quillo::CommandItemKind::Key:
                Check(quillo::KeyItemValue(item.text) == FreshKeyNumber(item.text));
                break;
            case quillo::CommandItemKind::Menu:
                Check(Holds(catalogue.menuCommands, quillo::ItemNumber(item.text)));
                break;
            case quillo::CommandItemKind::Macro:
                Check(Holds(catalogue.macros, quillo::ItemNumber(item.text)));
                break;
            case quillo::CommandItemKind::Text:
                break;
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillo::CommandCatalogue asWritten = Catalogue(false);
    static const quillo::CommandCatalogue corrected = Catalogue(true);
    const std::string_view input = quillo::fuzz::Bytes(data, size);
    for (const quillo::CommandCatalogue* catalogue : {&asWritten, &corrected}) {
        CheckAccepted(input, *catalogue);
        CheckKeysPressed(input, *catalogue);
    }
    return 0;
}
