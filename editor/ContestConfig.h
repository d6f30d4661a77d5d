// The settings the configuration dialog edits, where they come from when it opens, and
// how OK writes them to the contest file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/ButtonSet.h"
#include "platform/CommonDialogs.h"
#include "platform/SystemServices.h"
#include "platform/Types.h"
#include "store/Profile.h"

namespace quillo {

// The panel's record as the dialog starts from it; one function of the panel fills it.
struct ConfigDialogArgs {
    std::uint32_t buttonCount = 0;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::int32_t buttonWidth = 0;
    std::int32_t buttonHeight = 0;
    std::int32_t xStart = 0;
    std::int32_t yStart = 0;
    std::array<int, 3> scratchPadOn = {};
    int rightClickConfig = 0;
    int onTop = 0;
    LogFont panelLogFont;
    std::string contestPath;
    std::string settingsPath;
};

// Every value OK writes.
struct ContestConfig {
    ButtonSet buttonSet;
    std::array<int, 3> padFlags = {};
    std::uint32_t rowsValue = 0;
    std::uint32_t widthValue = 0;
    std::uint32_t heightValue = 0;
    std::int32_t xStartValue = 0;
    std::int32_t yStartValue = 0;
    int rightClickFlag = 0;
    int onTopFlag = 0;
    int reverseFlag = 0;
    std::string rateText;
    std::string portABText;
    std::string portAText;
    std::string portBText;
    LogFont logFont;
    bool operator==(const ContestConfig&) const = default;
};

// The file dialog every choice of a contest file shows: "Contest Files (*.ini)", the
// default extension "ini", no initial name, owned by `owner`, with the given OFN_ flags.
FileDialogRequest ContestFileDialog(WindowHandle owner, std::uint32_t flags);

// The panel's values, then from the contest file the poll rate, the panel's buttons,
// the ports and Reverse B/A.
ContestConfig ReadOpeningConfig(const ConfigDialogArgs& panel, const ProfileFile& contest);

// Everything another contest file says, for the dialog to start from: the "Locations"
// keys as contest browsing reads them, the font they describe, and its buttons up to the
// first empty key, at most 100.
ContestConfig ReadBrowsedConfig(const ProfileFile& browsed);

// Buttons 0 to count - 1 of "Button Map", split as the panel splits them.
void ReadButtons(const ProfileFile& contest, std::uint32_t count, ButtonSet* set);

// Why OK must not write the buttons, naming the button: a bar in a label or command
// string (it would split the definition) or a definition longer than the 127
// characters every reader takes (its end, the colour included, would be lost).
std::optional<std::string> FindUnwritableButton(const ButtonSet& set);

struct WriteFailure {
    std::string key;
    std::uint32_t error = 0;  // GetLastError of the write
};

// Buttons 0 to count - 1, an empty value for each key up to the panel's previous
// count, then the "Locations" keys in their order. Stops at the first write that fails.
std::optional<WriteFailure> WriteContestConfig(const ProfileFile& contest,
                                               SystemServices& system,
                                               const ContestConfig& config,
                                               std::uint32_t previousCount);

}  // namespace quillo
