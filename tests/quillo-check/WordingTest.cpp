#include "tools/quillo-check/Journal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillo::check {
namespace {

using Lines = std::vector<std::string>;

constexpr char kF2[] = "main WM_COMMAND 73716 0x00000000";
constexpr char kGoto[] = "main WM_COMMAND 103 0x00000000";
constexpr char kGotoWords[] = "Edit/Goto QSO (sent after every press)";

// What the logger's journal held against what the step expected, and the sentence the
// operator reads: names from the panel's catalogue, never a message number.
TEST(Wording, JournalLinesBecomeTheOperatorsSentence) {
    const struct Case {
        const char* what;
        Lines expected;
        Lines seen;
        std::string sentence;
    } cases[] = {
        {"the next function key", {kF2, kGoto}, {"main WM_COMMAND 73717 0x00000000", kGoto},
         std::string("The logger got F3, then ") + kGotoWords + "; expected F2, then " + kGotoWords + "."},
        {"nothing came", {"main WM_COMMAND 32835 0x00000000", kGoto}, {},
         std::string("The logger got nothing; expected Entry/Return to 00kHz, then ") + kGotoWords + "."},
        {"a shifted key and the command after it missing", {kF2, kGoto}, {"main WM_COMMAND 74037 0x00000000"},
         std::string("The logger got SF3; expected F2, then ") + kGotoWords + "."},
        {"Enter as a key pressed and let go",
         {kGoto, "entry0 WM_KEYDOWN 13 0x00000000", "entry0 WM_KEYUP 13 0xC01C0001", kGoto},
         {kGoto, "entry1 WM_KEYDOWN 13 0x00000000", "entry1 WM_KEYUP 13 0xC01C0001", kGoto},
         std::string("The logger got ") + kGotoWords + ", then Enter in radio 2's entry window, then " +
             kGotoWords + "; expected " + kGotoWords + ", then Enter in radio 1's entry window, then " +
             kGotoWords + "."},
        {"a line typed in CW, one character short",
         {"entry0 WM_SYSCHAR 107 0x28000001", "main WM_COMMAND 65756 0x00000000",
          "cw WM_CHAR 53 0x00000001", "cw WM_CHAR 57 0x00000001", "cw WM_CHAR 57 0x00000001"},
         {"entry0 WM_SYSCHAR 107 0x28000001", "main WM_COMMAND 65756 0x00000000",
          "cw WM_CHAR 53 0x00000001", "cw WM_CHAR 57 0x00000001"},
         "The logger got Alt+K in radio 1's entry window, then Tools/CW Keyboard, then typed \"59\" "
         "in the CW keyboard window; expected Alt+K in radio 1's entry window, then Tools/CW "
         "Keyboard, then typed \"599\" in the CW keyboard window."},
        {"RTTY typing, a click, a key held down and an answered box",
         {},
         {"kbd1/1000 WM_CHAR 84 0x00000001", "kbd1/1000 WM_CHAR 85 0x00000001",
          "entry1 WM_LBUTTONDOWN 1 0x00050005", "entry1 WM_LBUTTONUP 0 0x00050005",
          "entry0 WM_KEYDOWN 17 0x001D0001", "box-writelog WM_COMMAND 6 0x00020100"},
         "The logger got typed \"TU\" in radio 2's RTTY keyboard window, then a click in radio "
         "2's entry window, then Ctrl held down in radio 1's entry window, then Yes in the "
         "logger's question box; expected nothing."},
        {"a command the catalogue names in another window, and one it does not know",
         {},
         {"rttyrite0 WM_COMMAND 57634 0x00000000", "main WM_COMMAND 99999 0x00000000"},
         "The logger got Edit/Copy in radio 1's Rttyrite window, then a command that is not in "
         "the catalogue; expected nothing."},
        {"a message the check does not name, and a line it cannot read",
         {kGoto},
         {"main WM_MOUSEWHEEL 7864320 0x00000000", "garbage"},
         std::string("The logger got a message that the check does not name, to the logger's main "
                     "window, then lines the check cannot read; expected ") + kGotoWords + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Finding finding = Mismatch(c.expected, c.seen);
        EXPECT_EQ(finding.said, c.sentence);
        EXPECT_EQ(finding.said.find("WM_"), std::string::npos);
        EXPECT_EQ(finding.said.find("0x"), std::string::npos);
        // Every line read stays for whoever helps, as it was read.
        for (const std::string& line : c.seen) {
            EXPECT_NE(std::find(finding.raw.begin(), finding.raw.end(), "got " + line), finding.raw.end()) << line;
        }
    }
}

}  // namespace
}  // namespace quillo::check
