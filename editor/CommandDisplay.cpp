/*
 * Rewrites a leading numeric key item into its F or SF name and returns other strings unchanged.
 */
#include "editor/CommandDisplay.h"

#include <cstdio>

#include "engine/CommandString.h"

namespace quillo {
namespace {
// The last key number that shows as F rather than SF: "[F11]".
constexpr std::int64_t kLastPlainKey = 73725;
}  // namespace

std::string DisplayCommandString(std::string_view commands) {
    std::size_t consumed = 0;
    const CommandItem first = ParseCommandItem(commands, &consumed);
    if (first.kind != CommandItemKind::Key) return std::string(commands);
    const std::int64_t number = ItemNumber(first.text);
    // A key already written by name, such as "[F2]", reads as 0 and needs no rewriting.
    if (number == 0) return std::string(commands);
    char key[40];
    // 73716 is within the plain range and gives F2; 74036 is above it and gives SF2.
    if (number <= kLastPlainKey) {
        std::snprintf(key, sizeof key, "[F%lld]", static_cast<long long>(number - kFunctionKeyBase));
    } else {
        std::snprintf(key, sizeof key, "[SF%lld]",
                      static_cast<long long>(number - kShiftedFunctionKeyBase));
    }
    return key + std::string(commands.substr(consumed));
}

}  // namespace quillo
