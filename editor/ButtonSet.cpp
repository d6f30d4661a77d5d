#include "editor/ButtonSet.h"

namespace quillo {

ButtonDefinition ButtonAt(const ButtonSet& set, std::uint32_t index) {
    return {set.commands[index], set.labels[index], set.colours[index]};
}

void PutButton(ButtonSet& set, std::uint32_t index, const ButtonDefinition& button) {
    set.commands[index] = button.commands;
    set.labels[index] = button.label;
    set.colours[index] = button.colour;
}

void MoveButton(ButtonSet& set, std::uint32_t from, std::uint32_t to,
                const ButtonDefinition& moved) {
    if (from >= set.count || to >= set.count) return;
    for (std::uint32_t k = from; k > to; --k) PutButton(set, k, ButtonAt(set, k - 1));
    for (std::uint32_t k = from; k < to; ++k) PutButton(set, k, ButtonAt(set, k + 1));
    PutButton(set, to, moved);
}

void RemoveButton(ButtonSet& set, std::uint32_t index) {
    if (index >= set.count) return;
    for (std::uint32_t k = index; k + 1 < set.count; ++k) PutButton(set, k, ButtonAt(set, k + 1));
    --set.count;
    PutButton(set, set.count, {});
}

bool AppendButton(ButtonSet& set, const ButtonDefinition& button) {
    if (set.count >= static_cast<std::uint32_t>(kMaxButtons)) return false;
    PutButton(set, set.count++, button);
    return true;
}

}  // namespace quillo
