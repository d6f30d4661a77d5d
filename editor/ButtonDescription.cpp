/*
 * Builds a button's tooltip by walking its stored command string one item at a time, then
 * appending any problem and the hotkey. Items are named from the string as stored, while the check
 * runs on its displayed form. Each added line brings its own leading line end, so the text never
 * finishes with an empty line.
 */
#include "editor/ButtonDescription.h"

#include <algorithm>
#include <cctype>

#include "editor/CommandDisplay.h"
#include "engine/CommandString.h"

namespace quillo {
namespace {

constexpr char kLineEnd[] = "\r\n";

// The result points into `list` and lasts only as long as the list is unchanged; among duplicate
// codes the first entry wins.
const CatalogueEntry* ByCode(const std::vector<CatalogueEntry>& list, std::int32_t code) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [code](const CatalogueEntry& e) { return e.code == code; });
    return found == list.end() ? nullptr : &*found;
}

std::string Named(const CatalogueEntry* entry, const char* kind) {
    return entry != nullptr ? std::string(kind) + entry->text
                            : std::string("not in the catalogue");
}

// One item: "[F2]: function key F2".
std::string ItemLine(const CommandItem& item, std::string_view written,
                     const CommandCatalogue& catalogue) {
    std::string line(written);
    line += ": ";
    switch (item.kind) {
        case CommandItemKind::Key:
            return line + Named(ByCode(catalogue.functionKeys, KeyItemValue(item.text)), "function key ");
        case CommandItemKind::Menu:
            return line + Named(ByCode(catalogue.menuCommands, ItemNumber(item.text)), "menu ");
        case CommandItemKind::Macro:
            return line + Named(ByCode(catalogue.macros, ItemNumber(item.text)), "macro ");
        case CommandItemKind::Text:
            break;
    }
    // Text drops the prefix built above: "TU" gives only the types line, while an unlisted "{195}"
    // gives "{195}: not in the catalogue".
    return "types \"" + std::string(item.text) + "\"";
}

}  // namespace

ButtonDescription DescribeButton(std::string_view commands, const CommandCatalogue& catalogue,
                                 const std::string& hotkey) {
    ButtonDescription description;
    std::string& tip = description.toolTip;
    if (commands.empty()) {
        tip = "No command";
    } else {
        tip = std::string(commands);
        std::string_view rest = commands;
        // Each parse must consume at least one character, or this loop would not end.
        while (!rest.empty()) {
            std::size_t consumed = 0;
            const CommandItem item = ParseCommandItem(rest, &consumed);
            tip += kLineEnd + ItemLine(item, rest.substr(0, consumed), catalogue);
            rest.remove_prefix(consumed);
        }
    }
    // Checked as the wizard would get it: '[73716]' as "[F2]", which posts the same.
    const CommandCheck check = ValidateCommandString(DisplayCommandString(commands), catalogue);
    description.marked = !check.Valid();
    // The inner brackets make a std::string first; without them two character arrays would be
    // added, which does not compile.
    if (description.marked) tip += kLineEnd + ("Will not work as written: " + DescribeCommandProblem(check));
    if (!hotkey.empty()) tip += kLineEnd + ("Hotkey: " + hotkey);
    return description;
}

}  // namespace quillo
