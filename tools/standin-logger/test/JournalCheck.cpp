// The journal: the logger's DPI awareness and READY first, then one line per message in the documented format,
// holding every message the checks posted, in the order posted.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tools/standin-logger/DpiAwareness.h"
#include "tools/standin-logger/JournalFormat.h"
#include "tools/standin-logger/test/Checks.h"

namespace check {
namespace {

bool HasEveryExpected(const std::vector<std::string>& lines,
                      const std::vector<JournalEntry>& expected, std::string* missing) {
    size_t next = 0;
    for (const std::string& line : lines) {
        if (next < expected.size() && line.rfind(expected[next].Text() + " ", 0) == 0) ++next;
    }
    if (next < expected.size() && missing != nullptr) *missing = expected[next].Text();
    return next == expected.size();
}

}  // namespace

void CheckJournal(Context& context) {
    std::vector<std::string> lines;
    PollUntil([&] {
        lines = ReadJournal(context.options.journal);
        return HasEveryExpected(lines, context.expected, nullptr);
    });
    std::string missing;
    if (!HasEveryExpected(lines, context.expected, &missing)) {
        context.Fail("the journal lacks '" + missing + "' (or has it out of order)");
    }
    // The checker has declared the awareness the logger was asked for, so it sees the
    // same awareness and dpi as the logger.
    const std::string awareness =
        standin::JournalEntryText("logger", standin::DpiAwarenessName().c_str(),
                                  static_cast<unsigned>(standin::ScreenDpi()), 0);
    if (lines.empty() || lines.front().rfind(awareness + " ", 0) != 0) {
        return context.Fail("the journal does not begin with '" + awareness + "': '" +
                            (lines.empty() ? "" : lines.front()) + "'");
    }
    if (lines.size() < 2 || lines[1].rfind("logger READY ", 0) != 0) {
        return context.Fail("the journal's second line is not the READY line");
    }
    unsigned long long previous = 0;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string role, message, lParam, extra;
        unsigned long long wParam = 0, time = 0;
        const bool complete =
            static_cast<bool>(fields >> role >> message >> wParam >> lParam >> time);
        if (!complete || (fields >> extra) || lParam.rfind("0x", 0) != 0 || time < previous) {
            return context.Fail("journal line '" + line +
                                "' is not 'ROLE MESSAGE WPARAM 0xLPARAM TIME'");
        }
        previous = time;
    }
}

}  // namespace check
