// The report an operator reads after the check: each check with pass or fail and, for a
// failure, the likely cause and what to do, in plain words. Pure text from plain values,
// so the host tests read it as the operator will.
#pragma once

#include <string>
#include <vector>

namespace quillo::check {

// What most likely stopped a check, each with its own advice in the report.
enum class Cause {
    None,
    Setup,          // the programs it needs would not start
    Scaling,        // the panel read the wrong place on a scaled display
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
    // What was seen when it failed, for whoever helps the operator.
    std::string detail;
    Cause cause = Cause::None;
};

// Names the run at the top: where the Quillo.exe under test is, and when.
struct ReportHeader {
    std::string quilloPath;
    std::string when;
};

std::string ReportText(const ReportHeader& header, const std::vector<CheckResult>& results);

// What the check says instead of a report when it does not run at all.
std::string RefusalText(const ReportHeader& header, const std::string& reason);

// For scripts: 0 when every check passed, 1 when one failed, 2 when the check refused or
// could not start.
inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitRefused = 2;

int ExitCode(const std::vector<CheckResult>& results);

}  // namespace quillo::check
