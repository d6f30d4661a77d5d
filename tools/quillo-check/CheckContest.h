// The contest the check runs: the panel's settings and contest files it writes in its own
// folder, the stand-in logger's radios, and what the logger must get for each step. One
// home for both sides, so a step's press and its expectation cannot drift apart.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillo::check {

// The radios' status texts, which the panel shows as its title when their entry window
// has the focus. Both CW, so typed text goes to the CW keyboard window.
inline constexpr const char* kRadioStatus[] = {"14025 CW", "7030 CW"};

// What the logger's journal shows for "Edit/Goto QSO", which follows a key, menu or macro.
inline constexpr const char* kGotoQso = "main WM_COMMAND 103 0x00000000";

// The buttons the check presses, by index (control id 1100 + index), with what the
// logger's journal shows for their items.
struct ButtonStep {
    int index;
    const char* command;
    const char* label;
    std::array<const char*, 3> items;  // unused places null
};
inline constexpr ButtonStep kClickedButtons[] = {
    {0, "[F2]", "F2", {"main WM_COMMAND 73716 0x00000000"}},
    {1, "{32835}", "RIT", {"main WM_COMMAND 32835 0x00000000"}},
    // Enter to the focused entry window, with a Goto QSO of its own first.
    {2, "<12>", "Enter",
     {kGotoQso, "entry0 WM_KEYDOWN 13 0x00000000", "entry0 WM_KEYUP 13 0xC01C0001"}},
};
// A press the logger takes without a change ("RIT"), made where the panel must look again.
inline constexpr const ButtonStep& kQuietButton = kClickedButtons[1];
// Pressed by its chord only.
inline constexpr ButtonStep kHotkeyButton = {3, "[F4]", "F4", {"main WM_COMMAND 73718 0x00000000"}};
inline constexpr const char* kHotkeyChord = "Ctrl+Alt+F11";

// The line typed into scratch pad A.
inline constexpr const char* kPadLine = "599";

// Where the panel stands, in 96-dpi pixels: clear of the logger's windows at its top left.
inline constexpr int kPanelX = 700;
inline constexpr int kPanelY = 500;

// Quillo.ini beside the check's copy of Quillo.exe: it names the contest file.
std::string SettingsFileText(const std::string& contestPath);

// The contest file: the buttons above, the chord, scratch pad A, a right click on the
// caption opening the configuration; with `portA` ("COM7", or "" for none) radio 1's
// frequency goes out there at each press.
std::string ContestFileText(const std::string& portA);

// What the logger's journal must show for a press of the button: its items, then "Edit/
// Goto QSO".
std::vector<std::string> PressEntries(const ButtonStep& button);

// What it must show for text sent to radio 0 in CW: Alt+K to its entry window, "CW
// Keyboard", each character to the CW keyboard window.
std::vector<std::string> TypedEntries(const std::string& text);

}  // namespace quillo::check
