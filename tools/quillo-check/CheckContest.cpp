#include "tools/quillo-check/CheckContest.h"

#include <cstdio>

namespace quillo::check {
namespace {

constexpr char kGotoQso[] = "main WM_COMMAND 103 0x00000000";

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string ButtonLine(const ButtonStep& button) {
    char name[16] = {};
    std::snprintf(name, sizeof name, "Button%02d", button.index);
    return std::string(name) + "=" + button.command + "|" + button.label + "|0";
}

}  // namespace

std::string SettingsFileText(const std::string& contestPath) {
    return Lines({"[Contests]", "Last=" + contestPath});
}

std::string ContestFileText() {
    std::vector<std::string> lines = {"[Locations]",
                                      "xstart=" + std::to_string(kPanelX),
                                      "ystart=" + std::to_string(kPanelY),
                                      "rows=1",
                                      "width=100",
                                      "height=50",
                                      "scratchpadA=1",
                                      "rightclick=1",
                                      "ontop=1",
                                      "PollRate=0",
                                      "[Button Map]"};
    for (const ButtonStep& button : kClickedButtons) lines.push_back(ButtonLine(button));
    lines.push_back(ButtonLine(kHotkeyButton));
    char hotkey[16] = {};
    std::snprintf(hotkey, sizeof hotkey, "button%02d", kHotkeyButton.index);
    lines.insert(lines.end(), {"[Hotkeys]", std::string(hotkey) + "=" + kHotkeyChord});
    return Lines(lines);
}

std::vector<std::string> PressEntries(const ButtonStep& button) {
    const std::string command = button.command;
    if (command == "[F2]") return {"main WM_COMMAND 73716 0x00000000", kGotoQso};
    if (command == "[F4]") return {"main WM_COMMAND 73718 0x00000000", kGotoQso};
    if (command == "{32835}") return {"main WM_COMMAND 32835 0x00000000", kGotoQso};
    // <12>, Enter to the focused entry window between two Goto QSO.
    return {kGotoQso, "entry0 WM_KEYDOWN 13 0x00000000", "entry0 WM_KEYUP 13 0xC01C0001", kGotoQso};
}

std::vector<std::string> TypedEntries(const std::string& text) {
    std::vector<std::string> entries = {"entry0 WM_SYSCHAR 107 0x28000001",
                                        "main WM_COMMAND 65756 0x00000000"};
    for (const char c : text) {
        entries.push_back("cw WM_CHAR " + std::to_string(static_cast<unsigned char>(c)) +
                          " 0x00000001");
    }
    return entries;
}

}  // namespace quillo::check
