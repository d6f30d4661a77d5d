// What a panel button does, in words: its tooltip, and whether the Command Wizard would
// refuse its command string as the configuration dialog shows it (a button hand-edited
// into something that cannot work).
#pragma once

#include <string>
#include <string_view>

#include "editor/CommandCheck.h"
#include "store/CommandCatalogue.h"

namespace quillo {

struct ButtonDescription {
    std::string toolTip;  // lines ending in "\r\n" between them
    bool marked = false;  // the wizard's check refuses the command string
};

// The command string, then each item on a line of its own named from the catalogue
// ("[F2]" as F2, "{195}" as its menu command, "<12>" as its macro, text as what it types),
// then what is wrong with it, then its hotkey.
ButtonDescription DescribeButton(std::string_view commands, const CommandCatalogue& catalogue,
                                 const std::string& hotkey);

}  // namespace quillo
