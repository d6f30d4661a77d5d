/*
 * Edits a set of parallel arrays in which one index means one button. ButtonAt and PutButton leave
 * the hotkey out, so each edit here handles it separately.
 */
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

namespace {

// Entry `from` of every array, hotkey included, to place `to`.
void CopyEntry(ButtonSet& set, std::uint32_t from, std::uint32_t to) {
    PutButton(set, to, ButtonAt(set, from));
    set.hotkeys[to] = set.hotkeys[from];
}

}  // namespace

void MoveButton(ButtonSet& set, std::uint32_t from, std::uint32_t to,
                const ButtonDefinition& moved, std::string hotkey) {
    if (from >= set.count || to >= set.count) return;
    // At most one loop runs. From 3 to 1, entry 2 goes to 3 and then 1 to 2, so each entry is
    // copied before it is overwritten.
    for (std::uint32_t k = from; k > to; --k) CopyEntry(set, k - 1, k);
    for (std::uint32_t k = from; k < to; ++k) CopyEntry(set, k + 1, k);
    PutButton(set, to, moved);
    set.hotkeys[to] = std::move(hotkey);
}

void RemoveButton(ButtonSet& set, std::uint32_t index) {
    if (index >= set.count) return;
    for (std::uint32_t k = index; k + 1 < set.count; ++k) CopyEntry(set, k + 1, k);
    --set.count;
    // The vacated entry is blanked because the set's equality compares whole arrays, including
    // entries past `count`.
    PutButton(set, set.count, {});
    set.hotkeys[set.count].clear();
}

bool AppendButton(ButtonSet& set, const ButtonDefinition& button) {
    if (set.count >= static_cast<std::uint32_t>(kMaxButtons)) return false;
    set.hotkeys[set.count].clear();
    PutButton(set, set.count++, button);
    return true;
}

}  // namespace quillo
