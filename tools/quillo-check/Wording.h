// What the logger's journal shows, in the operator's words: "F3", "Edit/Goto QSO (sent
// after every press)", "Enter in radio 1's entry window", "typed "599" in the CW keyboard
// window". Keys and menu commands are named from the panel's own catalogue, as the Command
// Wizard names them; no message number reaches the words.
#pragma once

#include <string>
#include <vector>

namespace quillo::check {

// Journal entries ("main WM_COMMAND 73717 0x00000000", without their times) as one phrase:
// the things the logger got, joined by ", then "; "nothing" when there are none.
std::string InOperatorWords(const std::vector<std::string>& entries);

}  // namespace quillo::check
