// Every string the Command Wizard accepts, pressed as a button, posts only key, menu and
// macro numbers that the catalogue's lists hold, and carries no bar into its definition.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editor/CommandCheck.h"
#include "engine/CommandString.h"
#include "fuzz/FuzzCheck.h"
#include "platform/sim/SimDesktop.h"

namespace {

// The catalogue a first start writes, read back as the wizard reads it.
const quillo::CommandCatalogue& BuiltIn() {
    static const quillo::CommandCatalogue catalogue = [] {
        quillo::sim::SimDesktop desk;
        const quillo::ProfileFile settings{desk.profiles, "C:\\Quillo\\Quillo.ini"};
        quillo::SeedCommandCatalogue(settings);
        return quillo::ReadCommandCatalogue(settings);
    }();
    return catalogue;
}

bool Holds(const std::vector<quillo::CatalogueEntry>& list, std::int32_t code) {
    for (const quillo::CatalogueEntry& entry : list) {
        if (entry.code == code) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillo::fuzz::Check;
    const std::string_view input = quillo::fuzz::Bytes(data, size);
    const quillo::CommandCatalogue& catalogue = BuiltIn();
    if (!quillo::ValidateCommandString(input, catalogue).Valid()) return 0;
    Check(input.find('|') == std::string_view::npos);
    quillo::ForEachCommandItem(input, [&](const quillo::CommandItem& item) {
        switch (item.kind) {
            case quillo::CommandItemKind::Key:
                Check(Holds(catalogue.functionKeys, quillo::KeyItemValue(item.text)));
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
    return 0;
}
