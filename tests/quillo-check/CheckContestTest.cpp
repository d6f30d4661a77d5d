// What the check expects the logger's journal to show for each press it makes.
#include "tools/quillo-check/CheckContest.h"

#include <gtest/gtest.h>

namespace quillo::check {
namespace {

using Entries = std::vector<std::string>;

TEST(CheckContest, APressExpectsItsItemsThenGotoQso) {
    const struct {
        const ButtonStep& button;
        Entries expected;
    } cases[] = {
        {kClickedButtons[0], {"main WM_COMMAND 73716 0x00000000", kGotoQso}},
        {kClickedButtons[1], {"main WM_COMMAND 32835 0x00000000", kGotoQso}},
        // Macro 12 sends Enter after a Goto QSO of its own.
        {kClickedButtons[2],
         {kGotoQso, "entry0 WM_KEYDOWN 13 0x00000000", "entry0 WM_KEYUP 13 0xC01C0001", kGotoQso}},
        {kHotkeyButton, {"main WM_COMMAND 73718 0x00000000", kGotoQso}},
    };
    for (const auto& c : cases) EXPECT_EQ(PressEntries(c.button), c.expected) << c.button.command;
}

}  // namespace
}  // namespace quillo::check
