#include "tools/quillo-check/Report.h"

#include <algorithm>

namespace quillo::check {
namespace {

struct Advice {
    std::string todo;
    std::string likely;
};

// The panel is meant to work at every scale: the advice names what the check saw and what
// the operator can try, and never asks for 100 %.
Advice ScalingAdvice(const PcFacts& facts) {
    const std::string saw = "This PC has " + MonitorsText(facts.monitors) +
                            ", and the stand-in logger ran " + AwarenessText(facts.loggerAwareness) + ".";
    return {"First make sure that no window lies over the top-left corners of WriteLog's entry "
            "windows (Quillo's own panel included) and run the check again. If it still fails, "
            "try WriteLog's own setting for scaling: right-click WriteLog's shortcut, choose "
            "Properties, Compatibility, \"Change high DPI settings\", tick \"Override high DPI "
            "scaling behavior\" with \"Application\", start WriteLog again and see whether "
            "Quillo's title follows your radios. Either way, save this report and send it to "
            "whoever helps you: it says what the check saw.",
            "Quillo tells the focused radio by the white top-left corner of its entry window, "
            "and it did not see that corner here. " + saw};
}

Advice AdviceFor(Cause cause, const PcFacts& facts) {
    switch (cause) {
    case Cause::None:
        break;
    case Cause::Setup:
        return {"Unpack the whole zip into one folder so that QuilloCheck.exe, Quillo.exe and "
                "standin-logger.exe sit together, then run the check again. If it still fails, "
                "allow the three programs in your security software.",
                "Windows would not start the programs that the check runs."};
    case Cause::Scaling:
        return ScalingAdvice(facts);
    case Cause::Covered:
        return {"Close windows that stay on top (notifications, other tools), keep your hands "
                "off the mouse and keyboard for the minute the check takes, and run it again.",
                "The click did not reach the window it was meant for: another window lay on top, "
                "or the mouse or keyboard was used while the check ran."};
    case Cause::HeldChord:
        return {"Close programs with keyboard shortcuts of their own (another Quillo, screen "
                "recorders, sound or macro tools) and run the check again, or give your buttons "
                "other combinations.",
                "Another program holds this key combination, so Windows gives it to that program "
                "and not to Quillo."};
    case Cause::Security:
        return {"Allow Quillo.exe and WriteLog in your security software (or pause its behaviour "
                "protection) and run the check again.",
                "Something between the programs stops the messages that a button sends. Security "
                "software that guards against programs typing into other programs does this."};
    case Cause::Panel:
        return {"Get Quillo again from its release zip, put it beside the check and run the check "
                "again. If it still fails, save this report and send it to whoever helps you.",
                "The logger got something other than the button says: the Quillo.exe beside the "
                "check does not work as it should."};
    case Cause::Foreground:
        return {"Close programs that keep themselves in front, and run the check again. In the "
                "contest, click the logger once if typing goes to the wrong window.",
                "Windows did not let the panel hand the keyboard back to the logger after a press."};
    case Cause::FilesTouched:
        return {"Look at the file named below, restore it from your backup if it is wrong, and "
                "send this report to whoever helps you.",
                "One of your own Quillo files beside Quillo.exe changed while the check ran. The "
                "check never writes there, so another program did, or a Quillo you have open "
                "saved its settings."};
    case Cause::Ports:
        return {"Check both numbers in Device Manager and that the cable or virtual pair joins "
                "them, close programs that use them (WriteLog's radio control, rig software), and "
                "run the check again.",
                "The frame did not come through: the two ports are not joined to each other, a "
                "number is wrong, or another program holds one of them."};
    }
    return {};
}

// The report is read in Notepad and in an edit control, both of which want CR LF.
constexpr char kLineEnd[] = "\r\n";

std::string Line(const std::string& text) { return text + kLineEnd; }

std::string Top(const ReportHeader& header) {
    const PcFacts& facts = header.facts;
    const auto known = [](const std::string& text) { return text.empty() ? std::string("not known") : text; };
    return Line("QuilloCheck report") +
           Line("Quillo " + known(facts.quilloVersion) + ", checked by QuilloCheck " +
                known(facts.checkVersion)) +
           Line("Windows: " + WindowsName(facts.windows)) +
           Line("Display: " + MonitorsText(facts.monitors)) +
           Line("The stand-in logger ran " + AwarenessText(facts.loggerAwareness)) +
           Line("Run at: " + header.when) + kLineEnd;
}

std::size_t FailedCount(const std::vector<CheckResult>& results) {
    return static_cast<std::size_t>(std::count_if(results.begin(), results.end(),
                                                  [](const CheckResult& r) { return !r.passed; }));
}

std::string Summary(const std::vector<CheckResult>& results) {
    const std::size_t failed = FailedCount(results);
    if (results.empty()) return "No check ran.";
    if (failed == 0) return "All " + std::to_string(results.size()) + " checks passed.";
    return std::to_string(failed) + " of " + std::to_string(results.size()) +
           " checks failed. Each failure below says first what to do.";
}

std::string Indented(const std::string& label, const std::string& text) {
    return Line("      " + label + text);
}

std::string Failures(const std::vector<CheckResult>& results, const PcFacts& facts) {
    std::string text;
    // The advice once for each cause: a later failure of the same cause points back to it.
    std::vector<const CheckResult*> advised;
    for (const CheckResult& result : results) {
        if (result.passed) continue;
        text += Line("FAIL  " + result.name);
        const auto earlier = std::find_if(advised.begin(), advised.end(),
                                          [&](const CheckResult* r) { return r->cause == result.cause; });
        const Advice advice = AdviceFor(result.cause, facts);
        if (earlier != advised.end()) {
            text += Indented("What to do: ", "the same as for \"" + (*earlier)->name + "\" above.");
        } else {
            if (!advice.todo.empty()) text += Indented("What to do: ", advice.todo);
            if (!advice.likely.empty()) text += Indented("Likely cause: ", advice.likely);
            if (!advice.todo.empty()) advised.push_back(&result);
        }
        if (!result.detail.empty()) text += Indented("What happened: ", result.detail);
        text += kLineEnd;
    }
    return text;
}

std::string Passes(const std::vector<CheckResult>& results) {
    std::string text;
    for (const CheckResult& result : results) {
        if (result.passed) text += Line("PASS  " + result.name);
    }
    return text.empty() ? text : text + kLineEnd;
}

// What a pass promises and what it does not: the check runs a stand-in, never WriteLog.
std::string Verdict(const ReportHeader& header, const std::vector<CheckResult>& results) {
    std::string text = Line("What this means");
    if (results.empty()) {
        text += Line("The check did not get far enough to say anything about Quillo on this PC.");
    } else if (FailedCount(results) == 0) {
        text += Line("Every check passed: on this PC, with Windows and the display as they are "
                     "now, Quillo found a logger that looks to it like WriteLog, followed its "
                     "focused radio, its buttons, hotkey and scratch pad reached the logger "
                     "exactly as they should, its configuration dialog opened and closed, and "
                     "your own files stayed as they were.");
    } else {
        text += Line("Quillo will not work as it should on this PC until every check passes. Do "
                     "what the first failure says and run the check again.");
    }
    text += Line(std::string("Not checked: WriteLog itself (the check runs a stand-in that "
                             "looks to Quillo like WriteLog, never your WriteLog or your log); "
                             "your own contest file's buttons (press each once before the "
                             "contest); ") +
                 (header.portsChecked ? "the serial ports beyond radio 1's frequency on the port "
                                        "pair you named; "
                                      : "the serial ports (name two joined ports before the "
                                        "check to check them); ") +
                 "the DTR line of the A/B port; the poll rate (the check's panel has none); "
                 "WriteLog started \"as administrator\" and Quillo not, when Windows drops every "
                 "press without a word: start both the same way.");
    return text + kLineEnd;
}

// The lines the check read, as it read them: a helper can tell from these what the words
// above left out.
std::string ForHelpers(const ReportHeader& header, const std::vector<CheckResult>& results) {
    const PcFacts& facts = header.facts;
    const WindowsVersion& windows = facts.windows;
    std::string text = Line("For whoever helps you") +
                       Line("Quillo.exe: " + header.quilloPath) +
                       Line("Windows " + std::to_string(windows.major) + "." +
                            std::to_string(windows.minor) + "." + std::to_string(windows.build) +
                            "." + std::to_string(windows.revision) +
                            (windows.wine.empty() ? "" : ", Wine " + windows.wine));
    std::string dpis;
    for (const Monitor& monitor : facts.monitors) {
        dpis += (dpis.empty() ? "" : ", ") + std::to_string(monitor.dpi) + (monitor.primary ? " (primary)" : "");
    }
    text += Line("Monitors' dpi: " + (dpis.empty() ? std::string("not known") : dpis));
    text += Line("Stand-in logger: " + (facts.loggerAwareness.empty() ? std::string("no journal") : facts.loggerAwareness));
    for (const CheckResult& result : results) {
        if (result.passed || result.raw.empty()) continue;
        text += Line(result.name + ":");
        for (const std::string& line : result.raw) text += Line("    " + line);
    }
    return text;
}

}  // namespace

std::string ReportText(const ReportHeader& header, const std::vector<CheckResult>& results) {
    return Top(header) + Line(Summary(results)) + kLineEnd + Failures(results, header.facts) +
           Passes(results) + Verdict(header, results) + ForHelpers(header, results);
}

std::string RefusalText(const ReportHeader& header, const std::string& reason) {
    return Top(header) + Line("The check did not run: " + reason);
}

int ExitCode(const std::vector<CheckResult>& results) {
    if (results.empty()) return kExitRefused;
    return FailedCount(results) == 0 ? kExitPassed : kExitFailed;
}

}  // namespace quillo::check
