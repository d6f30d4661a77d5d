#include "tools/quillo-check/CheckContest.h"

#include <cstdio>

namespace quillo::check {
namespace {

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

std::string ContestFileText(const std::string& portA) {
    std::vector<std::string> lines = {"[Locations]",
                                      "xstart=" + std::to_string(kPanelX),
                                      "ystart=" + std::to_string(kPanelY),
                                      "rows=1",
                                      "width=100",
                                      "height=50",
                                      "scratchpadA=1",
                                      "rightclick=1",
                                      "ontop=1",
                                      "PortA=" + (portA.empty() ? "None" : portA + ":"),
                                      // No poll: it takes the foreground for a moment, and
                                      // keys typed then would go to the logger.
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
    std::vector<std::string> entries;
    for (const char* item : button.items) {
        if (item != nullptr) entries.push_back(item);
    }
    entries.push_back(kGotoQso);
    return entries;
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
