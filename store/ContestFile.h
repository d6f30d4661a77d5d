// The contest file and the application settings file: their sections and keys, what
// start-up writes where keys are missing, and what every reader assumes otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "store/Profile.h"

namespace quillo {

inline constexpr char kLocationsSection[] = "Locations";
inline constexpr char kButtonMapSection[] = "Button Map";
inline constexpr char kContestsSection[] = "Contests";
inline constexpr char kLastKey[] = "Last";

inline constexpr int kMaxButtons = 100;
// Every reader of definitions uses a 128-character buffer: 127 characters count.
inline constexpr std::uint32_t kDefinitionBuffer = 128;
// Paths ("Contests"/"Last", the module path) are read through 1024 characters.
inline constexpr std::uint32_t kPathBuffer = 1024;

// "button%02d": button i's key in "Button Map".
std::string ButtonKey(int index);

struct ContestPaths {
    std::string settingsPath;
    std::string contestPath;
};

// The settings file sits beside the program (its path with the last three characters
// replaced by "ini"); "Contests"/"Last" names the contest file, and on a first start the
// settings file becomes the contest file as well.
ContestPaths ResolveContestPath(SystemServices& system, ProfileFiles& profiles);

// Writes the eight default buttons when "Button00" is missing or empty, then each missing
// "Locations" key's start-up value, one key at a time.
void SeedContestFile(const ProfileFile& contest);

// The "Button Map" definitions from key 0 up to the first missing or empty key, at most
// 100, each cut to 127 characters.
std::vector<std::string> ReadButtonMap(const ProfileFile& contest);

// Who reads the "Locations" keys: the panel's layout and the ports, or contest
// browsing, which takes a stored row count as it stands and a port name through the
// configuration dialog's 6 characters. Both give a missing size or row count the
// panel's own value: a browsed file without them must not become a panel of 0-pixel
// buttons once the dialog writes it.
enum class SettingsReader { Layout, Browsing };

struct ContestSettings {
    int buttonWidth = 0;
    int buttonHeight = 0;
    unsigned rows = 0;
    std::array<bool, 3> scratchPadOn = {};
    bool rightClickConfig = false;
    bool onTop = false;
    int xStart = 0;
    int yStart = 0;
    std::string fontName;
    int fontHeight = 0;
    int fontWeight = 0;
    std::uint8_t fontItalic = 0;
    std::uint8_t fontUnderline = 0;
    std::uint8_t fontStrikeOut = 0;
    std::string portA;
    std::string portB;
    std::string portAB;
    int pollRate = 0;
    bool reverseAB = false;
    bool operator==(const ContestSettings&) const = default;
};

// Every "Locations" key with the reader's defaults. For the layout a stored "rows" below
// 1 reads as 1 (the grid divides by it) and above 100 as 100 (more rows than a panel has
// buttons would only be empty).
ContestSettings ReadContestSettings(const ProfileFile& contest, SettingsReader reader);

// The font the font keys describe, as the panel makes it and browsing previews it:
// ANSI characters, raster output precision, default clipping and quality, the face cut
// to the 31 characters a font name holds.
LogFont ContestFontDescription(const ContestSettings& settings);

// "RttyRxMap%d" / "RttyTxMap%d" for radio 0..3; the radio's own number by default.
int ReadRttyReceiverMap(const ProfileFile& contest, int radio);
int ReadRttyKeyboardMap(const ProfileFile& contest, int radio);

}  // namespace quillo
