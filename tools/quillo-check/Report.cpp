#include "tools/quillo-check/Report.h"

#include <algorithm>

namespace quillo::check {
namespace {

struct Advice {
    Cause cause;
    const char* likely;
    const char* todo;
};

constexpr Advice kAdvice[] = {
    {Cause::Setup, "Windows would not start the programs that the check runs.",
     "Unpack the whole zip into one folder so that QuilloCheck.exe, Quillo.exe and "
     "standin-logger.exe sit together, then run the check again. If it still fails, your "
     "security software may be blocking them: allow the three programs."},
    {Cause::Scaling,
     "The panel looked for the logger's entry windows in the wrong place. This happens when "
     "the display is scaled (Settings, System, Display, Scale) and Windows gives the two "
     "programs different pictures of the screen.",
     "Note the display's scale, set it to 100 % and run the check again. Send this report "
     "with both results."},
    {Cause::Covered,
     "The click did not reach the window it was meant for: another window lay on top, or "
     "the mouse or keyboard was used while the check ran.",
     "Close windows that stay on top (notifications, other tools), keep your hands off the "
     "mouse and keyboard for the minute the check takes, and run it again."},
    {Cause::HeldChord,
     "Another program holds this key combination, so Windows gives it to that program "
     "and not to Quillo.",
     "Close programs with keyboard shortcuts of their own (another Quillo, screen "
     "recorders, sound or macro tools) and run the check again, or give your buttons "
     "other combinations."},
    {Cause::Security,
     "Something between the programs stops the messages that a button sends. Security "
     "software that guards against programs typing into other programs does this.",
     "Allow Quillo.exe and WriteLog in your security software (or pause its behaviour "
     "protection) and run the check again."},
    {Cause::Panel,
     "The logger got something other than the button says: the Quillo.exe beside the check "
     "does not work as it should.",
     "Get Quillo again from its release zip, put it beside the check and run the check "
     "again. If it still fails, send this report."},
    {Cause::Foreground,
     "Windows did not let the panel hand the keyboard back to the logger after a press.",
     "Close programs that keep themselves in front, and run the check again. In the "
     "contest, click the logger once if typing goes to the wrong window."},
    {Cause::FilesTouched,
     "One of your own Quillo files beside Quillo.exe changed while the check ran. The "
     "check never writes there, so another program did, or a Quillo you have open saved "
     "its settings.",
     "Look at the file named above, restore it from your backup if it is wrong, and send "
     "this report."},
    {Cause::Ports,
     "The frame did not come through: the two ports are not joined to each other, a "
     "number is wrong, or another program holds one of them.",
     "Check both numbers in Device Manager and that the cable or virtual pair joins them, "
     "close programs that use them (WriteLog's radio control, rig software), and run the "
     "check again."},
};

const Advice* AdviceFor(Cause cause) {
    for (const Advice& advice : kAdvice) {
        if (advice.cause == cause) return &advice;
    }
    return nullptr;
}

// The report is read in Notepad and in an edit control, both of which want CR LF.
constexpr char kLineEnd[] = "\r\n";

std::string Top(const ReportHeader& header) {
    return std::string("QuilloCheck report") + kLineEnd + "Quillo.exe under test: " +
           header.quilloPath + kLineEnd + "Run at: " + header.when + kLineEnd + kLineEnd;
}

std::string Indented(const std::string& label, const std::string& text) {
    return "      " + label + text + kLineEnd;
}

// Whatever the logger does in the contest: the check runs both programs the same way, so
// this one rule cannot show in its results.
constexpr char kAdministratorNote[] =
    "Remember: if WriteLog is started \"as administrator\" and Quillo is not, Windows "
    "silently drops every button press. Start both the same way.";

// The verdict, first: the operator reads it without scrolling.
std::string Verdict(const std::vector<CheckResult>& results) {
    const auto failed = std::count_if(results.begin(), results.end(),
                                      [](const CheckResult& r) { return !r.passed; });
    if (results.empty()) return "No check ran.";
    if (failed == 0) {
        return "All " + std::to_string(results.size()) + " checks passed: Quillo works on this PC.";
    }
    return std::to_string(failed) + " of " + std::to_string(results.size()) +
           " checks failed. Each failure below says what to do.";
}

}  // namespace

std::string ReportText(const ReportHeader& header, const std::vector<CheckResult>& results) {
    std::string text = Top(header) + Verdict(results) + kLineEnd + kLineEnd;
    for (const CheckResult& result : results) {
        text += std::string(result.passed ? "PASS  " : "FAIL  ") + result.name + kLineEnd;
        if (result.passed) continue;
        if (!result.detail.empty()) text += Indented("Details: ", result.detail);
        if (const Advice* advice = AdviceFor(result.cause)) {
            text += Indented("Likely cause: ", advice->likely);
            text += Indented("What to do: ", advice->todo);
        }
    }
    return text + kLineEnd + kAdministratorNote + kLineEnd;
}

std::string RefusalText(const ReportHeader& header, const std::string& reason) {
    return Top(header) + "The check did not run: " + reason + kLineEnd;
}

int ExitCode(const std::vector<CheckResult>& results) {
    if (results.empty()) return kExitRefused;
    const bool allPassed = std::all_of(results.begin(), results.end(),
                                       [](const CheckResult& r) { return r.passed; });
    return allPassed ? kExitPassed : kExitFailed;
}

}  // namespace quillo::check
