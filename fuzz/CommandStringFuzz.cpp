// Every byte string a button could hold: it must parse to its end, every item must lie
// inside the input, and the definition split must keep to the definition's characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/CommandString.h"
#include "fuzz/FuzzCheck.h"
#include "store/ButtonDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillo::fuzz::Check;
    const std::string_view input = quillo::fuzz::Bytes(data, size);

    std::string_view remainder = input;
    std::size_t steps = 0;
    do {
        std::size_t consumed = 0;
        const quillo::CommandItem item = quillo::ParseCommandItem(remainder, &consumed);
        Check(consumed <= remainder.size());
        Check(consumed > 0 || remainder.empty());
        Check(item.text.data() >= input.data() &&
              item.text.data() + item.text.size() <= input.data() + input.size());
        if (item.kind == quillo::CommandItemKind::Key) quillo::KeyItemValue(item.text);
        quillo::ItemNumber(item.text);
        remainder.remove_prefix(consumed);
        Check(++steps <= size + 1);
    } while (!remainder.empty());

    const quillo::ButtonDefinition definition = quillo::ParseButtonDefinition(input);
    Check(definition.commands.size() + definition.label.size() <= input.size());
    return 0;
}
