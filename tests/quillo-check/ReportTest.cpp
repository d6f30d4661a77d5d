#include "tools/quillo-check/Report.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

const ReportHeader kHeader{"C:\\Ham\\Quillo.exe", "2026-12-15 21:00"};

struct ReportCase {
    const char* what;
    std::vector<CheckResult> results;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    int exitCode;
};

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Report, SaysEachCheckAndTheAdviceForEachFailure) {
    const std::vector<ReportCase> cases = {
        {"all passed",
         {{"A press of F2 reaches the logger", true, "", Cause::None},
          {"Your files are unchanged", true, "", Cause::None}},
         {"PASS  A press of F2 reaches the logger\r\n", "PASS  Your files are unchanged\r\n",
          "All 2 checks passed: Quillo works on this PC.\r\n\r\nPASS  A press of F2"},
         {"FAIL", "Likely cause", "Details:"},
         kExitPassed},
        {"a held chord",
         {{"A press of F2 reaches the logger", true, "", Cause::None},
          {"Ctrl+Alt+F11 presses its button", false, "the logger got nothing", Cause::HeldChord}},
         {"FAIL  Ctrl+Alt+F11 presses its button\r\n", "      Details: the logger got nothing\r\n",
          "Another program holds this key combination", "Close programs with keyboard shortcuts",
          "1 of 2 checks failed"},
         {"All 2", "display is scaled"},
         kExitFailed},
        {"scaling and files, each with its own advice",
         {{"The title follows the focused radio", false, "title 'No Entry Window'", Cause::Scaling},
          {"Your files are unchanged", false, "Quillo.ini changed", Cause::FilesTouched}},
         {"display is scaled", "set it to 100 %", "      Details: Quillo.ini changed\r\n",
          "restore it from your backup", "2 of 2 checks failed"},
         {"PASS", "Another program holds"},
         kExitFailed},
        {"a failure without detail or cause says only that it failed",
         {{"The configuration dialog opens", false, "", Cause::None}},
         {"\r\n1 of 1 checks failed. Each failure below says what to do.\r\n\r\n"
          "FAIL  The configuration dialog opens\r\n\r\nRemember: "},
         {"Details:", "Likely cause"},
         kExitFailed},
        {"no check ran", {}, {"No check ran."}, {"PASS", "FAIL", "passed:"}, kExitRefused},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = ReportText(kHeader, c.results);
        EXPECT_TRUE(text.starts_with("QuilloCheck report\r\nQuillo.exe under test: "
                                     "C:\\Ham\\Quillo.exe\r\nRun at: 2026-12-15 21:00\r\n\r\n"));
        for (const std::string& part : c.present) EXPECT_TRUE(Holds(text, part)) << part << "\n" << text;
        for (const std::string& part : c.absent) EXPECT_FALSE(Holds(text, part)) << part << "\n" << text;
        // Notepad shows a lone LF as nothing.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare LF at " << at;
        }
        EXPECT_EQ(ExitCode(c.results), c.exitCode);
    }
}

TEST(Report, EveryCauseHasItsOwnAdvice) {
    const Cause causes[] = {Cause::Setup,      Cause::Scaling,   Cause::Covered,
                            Cause::HeldChord,  Cause::Security,  Cause::Panel,
                            Cause::Foreground, Cause::Ports,
                            Cause::FilesTouched};
    std::vector<std::string> seen;
    for (Cause cause : causes) {
        const std::string text = ReportText(kHeader, {{"step", false, "", cause}});
        const std::size_t from = text.find("Likely cause: ");
        ASSERT_NE(from, std::string::npos) << static_cast<int>(cause);
        const std::string advice = text.substr(from, text.find("\r\n\r\n", from) - from);
        EXPECT_TRUE(Holds(advice, "What to do: ")) << advice;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), advice), 0) << advice;
        seen.push_back(advice);
    }
}

TEST(Report, ARefusalSaysWhyAndNothingElse) {
    const std::string text = RefusalText(kHeader, "WriteLog is running.");
    EXPECT_TRUE(Holds(text, "The check did not run: WriteLog is running.\r\n"));
    EXPECT_FALSE(Holds(text, "PASS"));
    EXPECT_FALSE(Holds(text, "FAIL"));
}

}  // namespace
}  // namespace quillo::check
