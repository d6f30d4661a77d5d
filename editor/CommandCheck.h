// The Command Wizard's check of a command string against the catalogue's three lists:
// what a button may hold, and why a string it may not hold is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/CommandCatalogue.h"

namespace quillo {

enum class CommandProblem {
    None,
    BadCharacter,   // outside space to "z" in text, or a "|" anywhere: it would split
                    // the button's definition in the contest file
    UnclosedItem,   // "<", "[" or "{" without its closer
    UnknownMacro,   // a macro number the macro list does not hold
    UnknownKey,     // a key name the function-key list does not hold
    KeyNotPressed,  // a listed key name the press would not read as that key ("[f2]")
    UnknownMenu,    // a menu number the menu list does not hold
};

struct CommandCheck {
    CommandProblem problem = CommandProblem::None;
    std::size_t position = 0;  // where the offending character or item begins
    std::string item;          // the offending item's text, brackets included

    bool Valid() const { return problem == CommandProblem::None; }
};

// Text from space to "z"; items closed; macro and menu items read as numbers the
// strtol way and found among the lists' codes; key items found by name, in any case,
// and read by the press as that entry's key. An empty string is valid.
CommandCheck ValidateCommandString(std::string_view commands, const CommandCatalogue& catalogue);

// One sentence an operator can act on, naming the item.
std::string DescribeCommandProblem(const CommandCheck& check);

}  // namespace quillo
