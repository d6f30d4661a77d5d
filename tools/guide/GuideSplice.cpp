#include "tools/guide/GuideSplice.h"

namespace quillo::guide {
namespace {

// Where a line equal to `line` begins, or npos; `count` says how many there are.
std::size_t FindLine(std::string_view text, std::string_view line, int* count) {
    std::size_t found = std::string_view::npos;
    *count = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        if (text.substr(at, end - at) == line) {
            if (*count == 0) found = at;
            ++*count;
        }
        at = end + 1;
    }
    return found;
}

}  // namespace

std::string BeginMarker(std::string_view name) {
    return "<!-- begin " + std::string(name) +
           ": made from the built-in catalogue by tools/guide -->";
}

std::string EndMarker(std::string_view name) { return "<!-- end " + std::string(name) + " -->"; }

Spliced SpliceBlocks(std::string_view guide, std::span<const GuideBlock> blocks) {
    std::string text(guide);
    for (const GuideBlock& block : blocks) {
        const std::string begin = BeginMarker(block.name);
        const std::string end = EndMarker(block.name);
        int begins = 0;
        int ends = 0;
        const std::size_t from = FindLine(text, begin, &begins);
        const std::size_t to = FindLine(text, end, &ends);
        if (begins != 1 || ends != 1) {
            return {"", "the guide needs the line \"" + begin + "\" and the line \"" + end +
                            "\" once each; it has them " + std::to_string(begins) + " and " +
                            std::to_string(ends) + " times"};
        }
        if (to < from) return {"", "\"" + end + "\" comes before \"" + begin + "\""};
        const std::size_t inside = from + begin.size() + 1;
        text.replace(inside, to - inside, block.text);
    }
    return {text, ""};
}

}  // namespace quillo::guide
