// The contest the check runs: the panel's settings and contest files it writes in its own
// folder, the stand-in logger's radios, and what the logger must get for each step. One
// home for both sides, so a step's press and its expectation cannot drift apart.
#pragma once

#include <string>
#include <vector>

namespace quillo::check {

// The radios' status texts, which the panel shows as its title when their entry window
// has the focus. Both CW, so typed text goes to the CW keyboard window.
inline constexpr const char* kRadioStatus[] = {"14025 CW", "7030 CW"};

// The buttons the check presses, by index (control id 1100 + index).
struct ButtonStep {
    int index;
    const char* command;
    const char* label;
};
inline constexpr ButtonStep kClickedButtons[] = {
    {0, "[F2]", "F2"},
    {1, "{32835}", "RIT"},
    {2, "<12>", "Enter"},
};
// A press the logger takes without a change ("RIT"), made where the panel must look again.
inline constexpr const ButtonStep& kQuietButton = kClickedButtons[1];
// Pressed by its chord only.
inline constexpr ButtonStep kHotkeyButton = {3, "[F4]", "F4"};
inline constexpr const char* kHotkeyChord = "Ctrl+Alt+F11";

// The line typed into scratch pad A.
inline constexpr const char* kPadLine = "599";

// Where the panel stands, in 96-dpi pixels: clear of the logger's windows at its top left.
inline constexpr int kPanelX = 700;
inline constexpr int kPanelY = 500;

// Quillo.ini beside the check's copy of Quillo.exe: it names the contest file.
std::string SettingsFileText(const std::string& contestPath);

// The contest file: the buttons above, the chord, scratch pad A, a right click on the
// caption opening the configuration.
std::string ContestFileText();

// What the logger's journal must show for a press of the button: its items, then "Edit/
// Goto QSO".
std::vector<std::string> PressEntries(const ButtonStep& button);

// What it must show for text sent to radio 0 in CW: Alt+K to its entry window, "CW
// Keyboard", each character to the CW keyboard window.
std::vector<std::string> TypedEntries(const std::string& text);

}  // namespace quillo::check
