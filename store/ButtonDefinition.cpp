#include "store/ButtonDefinition.h"

#include <cstdio>

#include "store/Numbers.h"

namespace quillo {

ButtonDefinition ParseButtonDefinition(std::string_view text) {
    ButtonDefinition definition;
    const std::size_t firstBar = text.find('|');
    if (firstBar == std::string_view::npos) {
        definition.label = std::string(text);
        return definition;
    }
    definition.commands = std::string(text.substr(0, firstBar));
    const std::string_view rest = text.substr(firstBar + 1);
    const std::size_t secondBar = rest.find('|');
    definition.label = std::string(rest.substr(0, secondBar));
    if (secondBar != std::string_view::npos) {
        definition.colour =
            static_cast<Colour>(ReadLeadingUInt32(rest.substr(secondBar + 1), 16).value);
    }
    return definition;
}

std::string FormatButtonColour(Colour colour) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(colour));
    return digits;
}

std::string FormatButtonDefinition(const ButtonDefinition& definition) {
    return definition.commands + "|" + definition.label + "|" +
           FormatButtonColour(definition.colour);
}

}  // namespace quillo
