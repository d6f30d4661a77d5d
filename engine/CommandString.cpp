#include "engine/CommandString.h"

#include <algorithm>

#include "store/Numbers.h"

namespace quillo {

CommandItem ParseCommandItem(std::string_view remainder, std::size_t* consumed) {
    static constexpr std::string_view kOpeners = "<[{";
    static constexpr std::string_view kClosers = ">]}";
    const std::size_t kind = remainder.empty() ? std::string_view::npos
                                               : kOpeners.find(remainder.front());
    if (kind == std::string_view::npos) {
        const std::size_t end = std::min(remainder.find_first_of(kOpeners), remainder.size());
        *consumed = end;
        return {CommandItemKind::Text, remainder.substr(0, end)};
    }
    static constexpr CommandItemKind kKinds[] = {CommandItemKind::Macro, CommandItemKind::Key,
                                                 CommandItemKind::Menu};
    const std::size_t closer = remainder.find(kClosers[kind], 1);
    if (closer == std::string_view::npos) {
        *consumed = remainder.size();
        return {kKinds[kind], remainder.substr(1)};
    }
    *consumed = closer + 1;
    return {kKinds[kind], remainder.substr(1, closer - 1)};
}

std::int32_t ItemNumber(std::string_view itemText) {
    return static_cast<std::int32_t>(ReadLeadingInt32(itemText, 10).value);
}

std::int32_t KeyItemValue(std::string_view itemText) {
    if (itemText.empty()) return 0;
    // The wrap of a clamped number past the base is the value the logger would be sent.
    const auto offset = [](std::int32_t base, std::int32_t number) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                         static_cast<std::uint32_t>(number));
    };
    if (itemText.front() == 'F') return offset(kFunctionKeyBase, ItemNumber(itemText.substr(1)));
    // "S" skips its second character unread; "[S]" has none and means shifted F0.
    if (itemText.front() == 'S') {
        return offset(kShiftedFunctionKeyBase,
                      ItemNumber(itemText.size() > 2 ? itemText.substr(2) : std::string_view()));
    }
    return ItemNumber(itemText);
}

}  // namespace quillo
