// Reading the stand-in logger's journal ("ROLE MESSAGE WPARAM LPARAM TIME" a line) and
// matching what a step sent against what the logger got.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::check {

// The journal's whole lines after the first `from`, each without its time: "main
// WM_COMMAND 73716 0x00000000". A line still being written (no line end yet) is left for
// the next read.
std::vector<std::string> EntriesAfter(std::string_view journal, std::size_t from);

// How many whole lines the journal holds.
std::size_t EntryCount(std::string_view journal);

// The entries less the keys and characters of a chord the check typed (virtual-key codes
// or characters in `keys`): the focused window sees those as well as the hotkey's press.
std::vector<std::string> WithoutKeys(const std::vector<std::string>& entries,
                                     const std::vector<unsigned>& keys);

// What a step found wrong: in the operator's words, and the lines it read for whoever
// helps them. Empty `said` when nothing was wrong.
struct Finding {
    std::string said;
    std::vector<std::string> raw;
};

// Nothing when the logger got exactly `expected`; else what it got against what it should
// have got, in words ("The logger got F3, then ...; expected F2, then ...") and as lines.
Finding Mismatch(const std::vector<std::string>& expected, const std::vector<std::string>& seen);

// The awareness the stand-in logger says it runs with, from its first line ("DPI-UNAWARE");
// "" before that line is there.
std::string LoggerAwareness(std::string_view journal);

// The logger's Windows process id from its "logger READY PID ..." line, once it is there.
std::optional<unsigned> ReadyProcessId(std::string_view journal);

}  // namespace quillo::check
