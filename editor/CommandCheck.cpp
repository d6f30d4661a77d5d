/*
 * Scans a command string from left to right, alternating between runs of plain text and bracketed
 * items, and returns the first problem found with its position and text. Text is judged character
 * by character, items by looking them up in the catalogue. A bar is searched for before the scan,
 * so it is reported even when another problem comes earlier in the string.
 */
#include "editor/CommandCheck.h"

#include <algorithm>
#include <cctype>

#include "engine/CommandString.h"

namespace quillo {
namespace {

// The upper bound is "z", so a stray "}" (0x7D) is refused while a stray "]" or ">" counts as
// ordinary text.
bool IsTextCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7A;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    // The casts matter because tolower is undefined for negative char values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HoldsCode(const std::vector<CatalogueEntry>& list, std::int32_t code) {
    return std::any_of(list.begin(), list.end(),
                       [code](const CatalogueEntry& entry) { return entry.code == code; });
}

// A key item is found by its name, and the press must read it as the key that name is:
// "[f2]" would post 0. The entry's number is the operator's to correct and the press
// never reads it, so it decides nothing here.
CommandProblem CheckKey(std::string_view text, const CommandCatalogue& catalogue) {
    bool named = false;
    for (const CatalogueEntry& key : catalogue.functionKeys) {
        // A name match with the wrong value does not end the search, since a later entry may still
        // fit. For "f2" against a lone "F2" the name matches but the values differ, giving
        // KeyNotPressed.
        if (!SameIgnoringCase(key.text, text)) continue;
        named = true;
        if (KeyItemValue(text) == KeyItemValue(key.text)) return CommandProblem::None;
    }
    return named ? CommandProblem::KeyNotPressed : CommandProblem::UnknownKey;
}

CommandProblem CheckItem(const CommandItem& item, const CommandCatalogue& catalogue) {
    switch (item.kind) {
        case CommandItemKind::Macro:
            return HoldsCode(catalogue.macros, ItemNumber(item.text)) ? CommandProblem::None
                                                                      : CommandProblem::UnknownMacro;
        case CommandItemKind::Menu:
            return HoldsCode(catalogue.menuCommands, ItemNumber(item.text))
                       ? CommandProblem::None
                       : CommandProblem::UnknownMenu;
        case CommandItemKind::Key:
            return CheckKey(item.text, catalogue);
        case CommandItemKind::Text:
            break;
    }
    return CommandProblem::None;
}

}  // namespace

CommandCheck ValidateCommandString(std::string_view commands, const CommandCatalogue& catalogue) {
    // A bar inside an item passes the item's check but still ends the command string
    // in the file.
    if (const std::size_t bar = commands.find('|'); bar != std::string_view::npos) {
        return {CommandProblem::BadCharacter, bar, "|"};
    }
    std::size_t at = 0;
    while (at < commands.size()) {
        const std::size_t opener = commands.find_first_of("<[{", at);
        // Without an opener the result is npos, the largest size_t, so the minimum becomes the end
        // of the string and the whole tail is checked as text.
        const std::size_t textEnd = std::min(opener, commands.size());
        for (std::size_t i = at; i < textEnd; ++i) {
            if (!IsTextCharacter(commands[i])) {
                return {CommandProblem::BadCharacter, i, std::string(1, commands[i])};
            }
        }
        if (opener == std::string_view::npos) break;
        const char closer = commands[opener] == '<' ? '>' : commands[opener] == '[' ? ']' : '}';
        // The first matching closer ends the item, and other openers before it are not looked at.
        // In "TU{195}[F2", with 195 listed, the scan passes the menu item, resumes at 7 and
        // reports "[F2" there as unclosed.
        const std::size_t close = commands.find(closer, opener + 1);
        if (close == std::string_view::npos) {
            return {CommandProblem::UnclosedItem, opener, std::string(commands.substr(opener))};
        }
        std::size_t consumed = 0;
        const CommandItem item = ParseCommandItem(commands.substr(opener), &consumed);
        const CommandProblem problem = CheckItem(item, catalogue);
        if (problem != CommandProblem::None) {
            return {problem, opener, std::string(commands.substr(opener, consumed))};
        }
        // Moving past the closer always advances the scan; `consumed` only cuts out the item's
        // text for the report.
        at = close + 1;
    }
    return {};
}

std::string DescribeCommandProblem(const CommandCheck& check) {
    const std::string& item = check.item;
    switch (check.problem) {
        case CommandProblem::None: return "";
        case CommandProblem::BadCharacter:
            // Both cases share BadCharacter, so the item's text tells the bar apart. Other
            // characters are given by place, counted from 1: index 4 reads as 5.
            return item == "|" ? "\"|\" cannot be part of a command string."
                               : "The character at " + std::to_string(check.position + 1) +
                                     " cannot be typed by a button.";
        case CommandProblem::UnclosedItem: return item + " has no closing bracket.";
        case CommandProblem::UnknownMacro: return item + " is not a macro of the catalogue.";
        case CommandProblem::UnknownKey: return item + " is not a function key of the catalogue.";
        case CommandProblem::KeyNotPressed:
            return item + " would not press that key: key names are written in capitals.";
        case CommandProblem::UnknownMenu: return item + " is not a menu command of the catalogue.";
    }
    return "";
}

}  // namespace quillo
