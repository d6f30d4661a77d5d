// A "Button Map" value: command string, bar, label, and optionally bar and colour.
// One split for the panel, the configuration dialog and contest browsing.
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace quillo {

struct ButtonDefinition {
    std::string commands;
    std::string label;
    Colour colour = 0;  // black when the definition has no colour field

    bool operator==(const ButtonDefinition&) const = default;
};

// A value without any bar is taken as a label alone: the button shows the text and
// does nothing, rather than sending a command the operator never spelled out.
ButtonDefinition ParseButtonDefinition(std::string_view text);

// The colour field as the configuration dialog writes it: lower-case hexadecimal
// without prefix or leading zeros ("0" for black).
std::string FormatButtonColour(Colour colour);

// What the configuration dialog writes: all three fields.
std::string FormatButtonDefinition(const ButtonDefinition& definition);

}  // namespace quillo
