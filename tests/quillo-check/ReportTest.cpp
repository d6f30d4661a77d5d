#include "tools/quillo-check/Report.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillo::check {
namespace {

PcFacts Facts() {
    return {"4.2.0.0", "4.2.0.0", {10, 0, 22631, 2861, "23H2", ""}, {{144, true}, {96, false}}, "DPI-UNAWARE"};
}

ReportHeader Header(bool portsChecked = false) {
    return {"C:\\Quillo\\Quillo.exe", "2026-12-15 21:00", Facts(), portsChecked};
}

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Where `part` begins, failing the test when it is not there.
std::size_t At(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part << "\n" << text;
    return at;
}

const CheckResult kPressedF3{"A click on \"F2\" reaches the logger as [F2]", false,
                             "The logger got F3, then Edit/Goto QSO (sent after every press); expected F2, ...",
                             {"got main WM_COMMAND 73717 0x00000000", "expected main WM_COMMAND 73716 0x00000000"},
                             Cause::Panel};

TEST(Report, FailuresFirstEachWithWhatToDoThenThePassesThenTheVerdictThenTheRawLines) {
    const std::vector<CheckResult> results = {
        {"The stand-in logger starts", true, "", {}, Cause::None},
        kPressedF3,
        {"A click on \"RIT\" reaches the logger", true, "", {}, Cause::None},
        {"Your own settings and contest files beside Quillo.exe are unchanged", false,
         "Quillo.ini changed.", {}, Cause::FilesTouched},
    };
    const std::string text = ReportText(Header(), results);
    EXPECT_TRUE(text.starts_with("QuilloCheck report\r\n"
                                 "Quillo 4.2.0.0, checked by QuilloCheck 4.2.0.0\r\n"
                                 "Windows: Windows 11 version 23H2, build 22631.2861\r\n"
                                 "Display: monitor 1 (the main one) at 150 %, monitor 2 at 100 %\r\n"
                                 "The stand-in logger ran not DPI aware, as WriteLog is: Windows "
                                 "stretches its windows on a scaled monitor\r\n"
                                 "Run at: 2026-12-15 21:00\r\n\r\n"
                                 "2 of 4 checks failed. Each failure below says first what to do.\r\n\r\n"
                                 "FAIL  A click on \"F2\" reaches the logger as [F2]\r\n"
                                 "      What to do: Get Quillo again"))
        << text;
    // Each failure: what to do, the likely cause, what happened; in the order of the run.
    const std::size_t press = At(text, "FAIL  A click on \"F2\"");
    const std::size_t todo = At(text, "      What to do: Get Quillo again");
    const std::size_t likely = At(text, "      Likely cause: The logger got something other");
    const std::size_t happened = At(text, "      What happened: The logger got F3");
    const std::size_t files = At(text, "FAIL  Your own settings");
    EXPECT_TRUE(press < todo && todo < likely && likely < happened && happened < files);
    const std::size_t passes = At(text, "PASS  The stand-in logger starts\r\nPASS  A click on \"RIT\"");
    const std::size_t verdict = At(text, "What this means\r\nQuillo will not work as it should");
    const std::size_t helpers = At(text, "For whoever helps you\r\nQuillo.exe: C:\\Quillo\\Quillo.exe\r\n"
                                         "Windows 10.0.22631.2861\r\nMonitors' dpi: 144 (primary), 96\r\n"
                                         "Stand-in logger: DPI-UNAWARE\r\n");
    EXPECT_TRUE(files < passes && passes < verdict && verdict < helpers);
    EXPECT_TRUE(text.ends_with("A click on \"F2\" reaches the logger as [F2]:\r\n"
                               "    got main WM_COMMAND 73717 0x00000000\r\n"
                               "    expected main WM_COMMAND 73716 0x00000000\r\n"))
        << text;
    // No message number before the helper's part.
    const std::string operatorsPart = text.substr(0, helpers);
    EXPECT_FALSE(Holds(operatorsPart, "WM_")) << operatorsPart;
    EXPECT_FALSE(Holds(operatorsPart, "0x")) << operatorsPart;
    // Notepad shows a lone LF as nothing.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare LF at " << at;
    }
    EXPECT_EQ(ExitCode(results), kExitFailed);
}

TEST(Report, TheVerdictSaysWhatPassingMeansAndWhatWasNotChecked) {
    const std::vector<CheckResult> passed = {{"The stand-in logger starts", true, "", {}, Cause::None}};
    const struct {
        const char* what;
        std::vector<CheckResult> results;
        bool portsChecked;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        int exitCode;
    } cases[] = {
        {"every check passed", passed, false,
         {"All 1 checks passed.", "Every check passed: on this PC", "Not checked: WriteLog itself",
          "the serial ports (name two joined ports before the check", "the DTR line of the A/B port",
          "\"as administrator\"", "your own contest file's buttons"},
         {"FAIL", "will not work", "beyond radio 1's frequency"},
         kExitPassed},
        {"the ports were checked", passed, true,
         {"the serial ports beyond radio 1's frequency on the port pair you named"},
         {"name two joined ports before the check"},
         kExitPassed},
        {"one failed", {kPressedF3}, false,
         {"1 of 1 checks failed", "Quillo will not work as it should on this PC until every check passes",
          "Not checked: WriteLog itself"},
         {"Every check passed", "PASS"},
         kExitFailed},
        {"no check ran", {}, false,
         {"No check ran.", "did not get far enough"},
         {"PASS", "FAIL", "Every check passed"},
         kExitRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = ReportText(Header(c.portsChecked), c.results);
        for (const std::string& part : c.present) EXPECT_TRUE(Holds(text, part)) << part << "\n" << text;
        for (const std::string& part : c.absent) EXPECT_FALSE(Holds(text, part)) << part << "\n" << text;
        EXPECT_EQ(ExitCode(c.results), c.exitCode);
    }
}

TEST(Report, AMissedFocusedRadioNamesTheScaleAndTheLoggersAwarenessAndNeverAsksFor100) {
    const struct {
        std::vector<Monitor> monitors;
        const char* awareness;
        const char* saw;
    } cases[] = {
        {{{144, true}}, "DPI-UNAWARE",
         "This PC has monitor 1 at 150 %, and the stand-in logger ran not DPI aware, as WriteLog "
         "is: Windows stretches its windows on a scaled monitor."},
        {{{96, true}, {192, false}}, "DPI-SYSTEM-AWARE",
         "This PC has monitor 1 (the main one) at 100 %, monitor 2 at 200 %, and the stand-in "
         "logger ran DPI aware at the main monitor's scale"},
        {{{120, true}}, "DPI-PER-MONITOR-AWARE-V2", "monitor 1 at 125 %, and the stand-in logger ran DPI aware on every monitor"},
    };
    for (const auto& c : cases) {
        ReportHeader header = Header();
        header.facts.monitors = c.monitors;
        header.facts.loggerAwareness = c.awareness;
        const std::string text = ReportText(
            header, {{"The title follows the focused radio", false,
                      "The panel's title shows \"No Entry Window\"; with radio 2's entry window "
                      "focused it should show \"7030 CW\".",
                      {}, Cause::Scaling}});
        SCOPED_TRACE(text);
        EXPECT_TRUE(Holds(text, c.saw));
        EXPECT_TRUE(Holds(text, "What to do: First make sure that no window lies over the top-left "
                                "corners of WriteLog's entry windows"));
        EXPECT_TRUE(Holds(text, "\"Override high DPI scaling behavior\""));
        EXPECT_TRUE(Holds(text, "save this report and send it to whoever helps you"));
        EXPECT_FALSE(Holds(text, "set it to 100"));
        EXPECT_FALSE(Holds(text, "to 100 %"));
    }
}

TEST(Report, ALaterFailureOfTheSameCausePointsBackToTheAdvice) {
    CheckResult hotkey = kPressedF3;
    hotkey.name = "Ctrl+Alt+F11 presses \"F4\" ([F4])";
    hotkey.detail = "The logger got F5, ...";
    const std::string text = ReportText(Header(), {kPressedF3, hotkey});
    const std::string advice = "What to do: Get Quillo again";
    EXPECT_EQ(text.find(advice), text.rfind(advice)) << text;
    EXPECT_TRUE(Holds(text, "FAIL  Ctrl+Alt+F11 presses \"F4\" ([F4])\r\n"
                            "      What to do: the same as for \"A click on \"F2\" reaches the "
                            "logger as [F2]\" above.\r\n"
                            "      What happened: The logger got F5, ...\r\n"))
        << text;
}

TEST(Report, EveryCauseHasItsOwnAdvice) {
    const Cause causes[] = {Cause::Setup,      Cause::Scaling,   Cause::Covered,
                            Cause::HeldChord,  Cause::Security,  Cause::Panel,
                            Cause::Foreground, Cause::Ports,     Cause::FilesTouched};
    std::vector<std::string> seen;
    for (Cause cause : causes) {
        const std::string text = ReportText(Header(), {{"step", false, "", {}, cause}});
        const std::size_t from = text.find("What to do: ");
        ASSERT_NE(from, std::string::npos) << static_cast<int>(cause);
        const std::string advice = text.substr(from, text.find("\r\n\r\n", from) - from);
        EXPECT_TRUE(Holds(advice, "Likely cause: ")) << advice;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), advice), 0) << advice;
        seen.push_back(advice);
    }
}

TEST(Report, ARefusalSaysWhyAndNothingElse) {
    const std::string text = RefusalText(Header(), "WriteLog is running.");
    EXPECT_TRUE(Holds(text, "The check did not run: WriteLog is running.\r\n"));
    EXPECT_FALSE(Holds(text, "PASS"));
    EXPECT_FALSE(Holds(text, "FAIL"));
}

}  // namespace
}  // namespace quillo::check
