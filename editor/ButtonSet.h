// The configuration dialog's copy of the panel's buttons, and the edits made on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/ButtonDefinition.h"
#include "store/ContestFile.h"

namespace quillo {

// Entries at and above `count` hold no button.
struct ButtonSet {
    std::uint32_t count = 0;
    std::array<std::string, kMaxButtons> commands;
    std::array<std::string, kMaxButtons> labels;
    std::array<Colour, kMaxButtons> colours = {};
    std::array<std::string, kMaxButtons> hotkeys;  // the chord as written, or ""
    bool operator==(const ButtonSet&) const = default;
};

ButtonDefinition ButtonAt(const ButtonSet& set, std::uint32_t index);
void PutButton(ButtonSet& set, std::uint32_t index, const ButtonDefinition& button);

// Button `from` leaves its place and `moved`, with `hotkey` (a copy: it may be the
// set's own), takes place `to`; the buttons between close up towards `from`, each with
// its hotkey.
void MoveButton(ButtonSet& set, std::uint32_t from, std::uint32_t to,
                const ButtonDefinition& moved, std::string hotkey);
// The buttons after `index` close up.
void RemoveButton(ButtonSet& set, std::uint32_t index);
// False, and nothing added, when the set already holds kMaxButtons.
bool AppendButton(ButtonSet& set, const ButtonDefinition& button);

}  // namespace quillo
