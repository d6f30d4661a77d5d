#include "tools/quillo-check/Journal.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "tools/quillo-check/Wording.h"

namespace quillo::check {
namespace {

std::vector<std::string_view> WholeLines(std::string_view journal) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = journal.find('\n'); end != std::string_view::npos;
         end = journal.find('\n', start)) {
        lines.push_back(journal.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t space = std::min(line.find(' ', start), line.size());
        if (space > start) fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return fields;
}

std::optional<unsigned> Number(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsKeyOrCharacter(std::string_view message) {
    constexpr std::string_view kKeys[] = {"WM_KEYDOWN",    "WM_KEYUP",   "WM_CHAR",
                                          "WM_SYSKEYDOWN", "WM_SYSKEYUP", "WM_SYSCHAR"};
    return std::find(std::begin(kKeys), std::end(kKeys), message) != std::end(kKeys);
}


}  // namespace

std::vector<std::string> EntriesAfter(std::string_view journal, std::size_t from) {
    const std::vector<std::string_view> lines = WholeLines(journal);
    std::vector<std::string> entries;
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::vector<std::string_view> fields = Fields(lines[i]);
        fields.resize(std::min<std::size_t>(fields.size(), 4));
        std::string entry;
        for (std::string_view field : fields) entry += (entry.empty() ? "" : " ") + std::string(field);
        entries.push_back(entry);
    }
    return entries;
}

std::size_t EntryCount(std::string_view journal) { return WholeLines(journal).size(); }

std::vector<std::string> WithoutKeys(const std::vector<std::string>& entries,
                                     const std::vector<unsigned>& keys) {
    std::vector<std::string> kept;
    for (const std::string& entry : entries) {
        const std::vector<std::string_view> fields = Fields(entry);
        const bool typed = fields.size() >= 3 && IsKeyOrCharacter(fields[1]) &&
                           Number(fields[2]).has_value() &&
                           std::find(keys.begin(), keys.end(), *Number(fields[2])) != keys.end();
        if (!typed) kept.push_back(entry);
    }
    return kept;
}

Finding Mismatch(const std::vector<std::string>& expected, const std::vector<std::string>& seen) {
    if (expected == seen) return {};
    Finding finding{"The logger got " + InOperatorWords(seen) + "; expected " +
                        InOperatorWords(expected) + ".",
                    {}};
    for (const std::string& line : seen) finding.raw.push_back("got " + line);
    if (seen.empty()) finding.raw.push_back("got nothing");
    for (const std::string& line : expected) finding.raw.push_back("expected " + line);
    return finding;
}

std::string LoggerAwareness(std::string_view journal) {
    const std::vector<std::string_view> lines = WholeLines(journal);
    if (lines.empty()) return {};
    const std::vector<std::string_view> fields = Fields(lines.front());
    const bool said = fields.size() >= 2 && fields[0] == "logger" && fields[1].starts_with("DPI-");
    return said ? std::string(fields[1]) : std::string();
}

std::optional<unsigned> ReadyProcessId(std::string_view journal) {
    for (std::string_view line : WholeLines(journal)) {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() >= 3 && fields[0] == "logger" && fields[1] == "READY") {
            return Number(fields[2]);
        }
    }
    return std::nullopt;
}

}  // namespace quillo::check
