// The command-string language of the panel's buttons: macro items "<n>", key items
// "[F2]", menu items "{n}" and text, read from left to right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillo {

// Function keys arrive at the logger as accelerators: high word 1 over 8178 + n for Fn
// and 8498 + n for shifted Fn.
inline constexpr std::int32_t kFunctionKeyBase = 73714;
inline constexpr std::int32_t kShiftedFunctionKeyBase = 74034;

enum class CommandItemKind { Macro, Key, Menu, Text };

struct CommandItem {
    CommandItemKind kind = CommandItemKind::Text;
    std::string_view text;  // between the brackets, or the text itself
};

// The item at the front of `remainder` and how many characters it takes (at least one
// unless the remainder is empty). Brackets do not nest: an item ends at the first closer
// of its kind. An item whose closer is missing runs to the end, as if closed there.
CommandItem ParseCommandItem(std::string_view remainder, std::size_t* consumed);

// Calls `perform` for each item in order. An empty string is one empty text item.
template <class Perform>
void ForEachCommandItem(std::string_view commands, Perform&& perform) {
    do {
        std::size_t consumed = 0;
        const CommandItem item = ParseCommandItem(commands, &consumed);
        perform(item);
        commands.remove_prefix(consumed);
    } while (!commands.empty());
}

// The WM_COMMAND value of a key item: "F2" is 73716 (an accelerator), "SF3" 74037, and
// anything else the number written. Case-sensitive: "f2" is the number 0.
std::int32_t KeyItemValue(std::string_view itemText);

// An item text read as a number, the strtol way, clamped to 32 bits.
std::int32_t ItemNumber(std::string_view itemText);

}  // namespace quillo
