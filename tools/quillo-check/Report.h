// The report an operator reads after the check, and a helper after them. On top, what ran
// where; then each failure with what to do, the likely cause and what happened, in the
// operator's words; then what passed; then what passing means and what was not checked;
// last, under a heading of its own, the lines the check read, for whoever helps them. Pure
// text from plain values, so the host tests read it as the operator will.
#pragma once

#include <string>
#include <vector>

#include "tools/quillo-check/PcFacts.h"

namespace quillo::check {

// What most likely stopped a check, each with its own advice in the report.
enum class Cause {
    None,
    Setup,          // the programs it needs would not start
    Scaling,        // the panel did not see the focused entry window on a scaled display
    Covered,        // a click landed on another window, or the mouse was moved
    HeldChord,      // another program holds the hotkey chord
    Security,       // something between the programs stops messages or input
    Panel,          // the panel itself sent something other than its buttons say
    Foreground,     // Windows kept the panel in front of the logger
    FilesTouched,   // the operator's own files changed while the check ran
    Ports,          // the two serial ports named are not joined, or not free
};

struct CheckResult {
    std::string name;
    bool passed = false;
    // What happened when it failed, in the operator's words: a sentence.
    std::string detail;
    // What the check read, as it read it, for whoever helps the operator.
    std::vector<std::string> raw;
    Cause cause = Cause::None;
};

// What ran where and when.
struct ReportHeader {
    std::string quilloPath;
    std::string when;
    PcFacts facts;
    bool portsChecked = false;
};

std::string ReportText(const ReportHeader& header, const std::vector<CheckResult>& results);

// What the check says instead of a report when it does not run at all.
std::string RefusalText(const ReportHeader& header, const std::string& reason);

// For scripts: 0 when every check passed, 1 when one failed, 2 when the check refused or
// could not start, 3 when the operator stopped it.
inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitRefused = 2;
inline constexpr int kExitStopped = 3;

int ExitCode(const std::vector<CheckResult>& results);

}  // namespace quillo::check
