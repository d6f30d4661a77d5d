#include "editor/ContestConfig.h"

#include <algorithm>
#include <cstring>

#include "editor/ConfigLists.h"
#include "store/ContestFile.h"
#include "store/Hotkeys.h"

namespace quillo {

FileDialogRequest ContestFileDialog(WindowHandle owner, std::uint32_t flags) {
    FileDialogRequest request;
    request.owner = owner;
    request.filter = "Contest Files (*.ini)|*.ini||";
    request.defaultExtension = "ini";
    request.flags = flags;
    return request;
}

ContestConfig ReadOpeningConfig(const ConfigDialogArgs& panel, const ProfileFile& contest) {
    ContestConfig config;
    config.buttonSet.count = std::min<std::uint32_t>(panel.buttonCount, kMaxButtons);
    config.rowsValue = panel.rows;
    config.widthValue = static_cast<std::uint32_t>(panel.buttonWidth);
    config.heightValue = static_cast<std::uint32_t>(panel.buttonHeight);
    config.xStartValue = panel.xStart;
    config.yStartValue = panel.yStart;
    config.padFlags = panel.scratchPadOn;
    config.rightClickFlag = panel.rightClickConfig;
    config.onTopFlag = panel.onTop;
    config.logFont = panel.panelLogFont;

    const ContestSettings stored = ReadContestSettings(contest, SettingsReader::Browsing);
    config.rateText = PollRateText(stored.pollRate);
    ReadButtons(contest, config.buttonSet.count, &config.buttonSet);
    config.portAText = stored.portA;
    config.portBText = stored.portB;
    config.portABText = stored.portAB;
    config.reverseFlag = stored.reverseAB ? 1 : 0;
    return config;
}

ContestConfig ReadBrowsedConfig(const ProfileFile& browsed) {
    const ContestSettings stored = ReadContestSettings(browsed, SettingsReader::Browsing);
    ContestConfig config;
    config.rowsValue = stored.rows;
    config.widthValue = static_cast<std::uint32_t>(stored.buttonWidth);
    config.heightValue = static_cast<std::uint32_t>(stored.buttonHeight);
    config.xStartValue = stored.xStart;
    config.yStartValue = stored.yStart;
    for (std::size_t pad = 0; pad < 3; ++pad) config.padFlags[pad] = stored.scratchPadOn[pad] ? 1 : 0;
    config.rightClickFlag = stored.rightClickConfig ? 1 : 0;
    config.onTopFlag = stored.onTop ? 1 : 0;
    config.logFont = ContestFontDescription(stored);
    config.rateText = PollRateText(stored.pollRate);
    config.buttonSet.count = static_cast<std::uint32_t>(ReadButtonMap(browsed).size());
    ReadButtons(browsed, config.buttonSet.count, &config.buttonSet);
    config.portAText = stored.portA;
    config.portBText = stored.portB;
    config.portABText = stored.portAB;
    config.reverseFlag = stored.reverseAB ? 1 : 0;
    return config;
}

void ReadButtons(const ProfileFile& contest, std::uint32_t count, ButtonSet* set) {
    const std::array<std::string, kMaxButtons> hotkeys = ReadHotkeyTexts(contest, count);
    for (std::uint32_t i = 0; i < count && i < kMaxButtons; ++i) {
        const std::string value = contest.ReadString(
            kButtonMapSection, ButtonKey(static_cast<int>(i)), "", kDefinitionBuffer);
        PutButton(*set, i, ParseButtonDefinition(value));
        // A chord in its one spelling; text that is no chord is kept as the operator wrote it.
        const ParsedChord chord = ParseChord(hotkeys[i]);
        set->hotkeys[i] = chord.chord ? FormatChord(*chord.chord) : hotkeys[i];
    }
}

std::optional<std::string> FindUnwritableButton(const ButtonSet& set) {
    for (std::uint32_t i = 0; i < set.count; ++i) {
        const ButtonDefinition button = ButtonAt(set, i);
        const std::string name =
            "The button labelled \"" + button.label + "\" (" + ButtonKey(static_cast<int>(i)) + ")";
        if (button.label.find('|') != std::string::npos ||
            button.commands.find('|') != std::string::npos) {
            return name + " holds \"|\" in its label or command string; \"|\" separates the "
                          "parts of a button in the contest file.";
        }
        const std::size_t length = FormatButtonDefinition(button).size();
        if (length >= kDefinitionBuffer) {
            return name + " is " + std::to_string(length) +
                   " characters long with its command string and colour; a contest file keeps "
                   "at most " + std::to_string(kDefinitionBuffer - 1) +
                   " for a button. Shorten its label or command string.";
        }
    }
    // One chord starts one button.
    for (std::uint32_t i = 0; i < set.count; ++i) {
        const std::optional<HotkeyChord> chord = ParseChord(set.hotkeys[i]).chord;
        for (std::uint32_t j = 0; chord && j < i; ++j) {
            if (ParseChord(set.hotkeys[j]).chord != chord) continue;
            return "The buttons labelled \"" + set.labels[j] + "\" (" + ButtonKey(static_cast<int>(j)) +
                   ") and \"" + set.labels[i] + "\" (" + ButtonKey(static_cast<int>(i)) +
                   ") have the same hotkey, " + FormatChord(*chord) +
                   ". A hotkey starts one button: change or clear one of them.";
        }
    }
    return std::nullopt;
}

std::optional<WriteFailure> WriteContestConfig(const ProfileFile& contest,
                                               SystemServices& system,
                                               const ContestConfig& config,
                                               std::uint32_t previousCount) {
    std::optional<WriteFailure> failure;
    const auto write = [&](const char* section, const std::string& key, const std::string& value) {
        if (failure || contest.WriteString(section, key, value)) return;
        failure = WriteFailure{key, system.GetLastError()};
    };
    const ButtonSet& set = config.buttonSet;
    for (std::uint32_t i = 0; i < set.count; ++i) {
        write(kButtonMapSection, ButtonKey(static_cast<int>(i)),
              FormatButtonDefinition(ButtonAt(set, i)));
    }
    // The first empty key ends the list for every reader; the keys after it stay unread.
    for (std::uint32_t i = set.count; i < previousCount && i < kMaxButtons; ++i) {
        write(kButtonMapSection, ButtonKey(static_cast<int>(i)), "");
    }
    const LogFont& font = config.logFont;
    const auto number = [](long long value) { return std::to_string(value); };
    const std::pair<const char*, std::string> locations[] = {
        {"width", number(static_cast<std::int32_t>(config.widthValue))},
        {"height", number(static_cast<std::int32_t>(config.heightValue))},
        {"Font Height", number(font.height)},
        {"Font Weight", number(font.weight)},
        {"Font Italic", number(font.italic)},
        {"Font Underline", number(font.underline)},
        {"Font StrikeOut", number(font.strikeOut)},
        {"Font Name", std::string(font.faceName, strnlen(font.faceName, sizeof font.faceName))},
        {"rows", number(static_cast<std::int32_t>(config.rowsValue))},
        {"scratchpadA", number(config.padFlags[0])},
        {"scratchpadB", number(config.padFlags[1])},
        {"scratchpadC", number(config.padFlags[2])},
        {"rightclick", number(config.rightClickFlag)},
        {"ontop", number(config.onTopFlag)},
        {"xstart", number(config.xStartValue)},
        {"ystart", number(config.yStartValue)},
        {"PortA", config.portAText},
        {"PortB", config.portBText},
        {"PortAB", config.portABText},
        {"PollRate", number(PollRateMilliseconds(config.rateText))},
        {"ReverseAB", number(config.reverseFlag)},
    };
    for (const auto& [key, value] : locations) write(kLocationsSection, key, value);
    // Only what changed: a file that never had hotkeys gets no "Hotkeys" section, and a
    // button without one any more keeps its key with an empty value.
    const std::array<std::string, kMaxButtons> stored = ReadHotkeyTexts(contest, kMaxButtons);
    for (std::uint32_t i = 0; i < kMaxButtons; ++i) {
        const std::string wanted = i < set.count ? set.hotkeys[i] : std::string();
        if (wanted != stored[i]) write(kHotkeysSection, ButtonKey(static_cast<int>(i)), wanted);
    }
    return failure;
}

}  // namespace quillo
