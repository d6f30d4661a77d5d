#include "store/ContestFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Win32Constants.h"
#include "store/MissingEntries.h"
#include "store/SectionReads.h"

namespace quillo {
namespace {

// What a first start gives the operator: the keys of a typical run station.
constexpr ProfileEntry kDefaultButtons[] = {
    {"Button00", "[F10]|F10 xchg"}, {"Button01", "[F11]|F11 cq"},
    {"Button02", "[F3]|F3 qrz"},    {"Button03", "<12>|Enter"},
    {"Button04", "[F2]|F2 call"},   {"Button05", "[F4]|F4 s&p"},
    {"Button06", "{32835}|RIT"},    {"Button07", "{195}{101}|Map"},
};

// Start-up values, in writing order. "rightclick", "ontop" and "PollRate" are left to
// their readers' defaults.
constexpr ProfileEntry kLocationStartValues[] = {
    {"width", "100"},         {"height", "50"},         {"rows", "2"},
    {"scratchpadA", "0"},     {"scratchpadB", "0"},     {"scratchpadC", "0"},
    {"xstart", "40"},         {"ystart", "40"},         {"Font Height", "13"},
    {"Font Weight", "700"},   {"Font Italic", "0"},     {"Font Underline", "0"},
    {"Font Strikeout", "0"},  {"Font Name", "System"},  {"PortA", "None"},
    {"PortB", "None"},        {"PortAB", "None"},       {"ReverseAB", "0"},
};

// The layout reads at most 31 characters of a typeface name (LF_FACESIZE - 1).
constexpr std::uint32_t kFontNameBuffer = 32;
// The port opener reads at most 7 characters of a port name, the dialog's lists 6.
constexpr std::uint32_t kPortNameBufferLayout = 8;
constexpr std::uint32_t kPortNameBufferBrowsing = 7;

int ReadRadioMap(const ProfileFile& contest, const char* format, int radio) {
    char key[32];
    std::snprintf(key, sizeof key, format, radio);
    return contest.ReadInt(kLocationsSection, key, radio);
}

}  // namespace

std::string ButtonKey(int index) {
    char key[32];
    std::snprintf(key, sizeof key, "button%02d", index);
    return key;
}

ContestPaths ResolveContestPath(SystemServices& system, ProfileFiles& profiles) {
    std::vector<char> module(kPathBuffer, '\0');
    const int length = system.GetModuleFileNameA(module.data(), static_cast<int>(kPathBuffer));
    std::string programPath(module.data(), static_cast<std::size_t>(std::clamp(
                                               length, 0, static_cast<int>(kPathBuffer) - 1)));
    // The cut takes the last three characters whatever they are: "Quillo.exe" -> "Quillo.ini".
    programPath.resize(programPath.size() >= 3 ? programPath.size() - 3 : 0);

    ContestPaths paths;
    paths.settingsPath = programPath + "ini";
    const ProfileFile settings{profiles, paths.settingsPath};
    paths.contestPath = settings.ReadString(kContestsSection, kLastKey, "", kPathBuffer);
    if (paths.contestPath.empty()) {
        settings.WriteString(kContestsSection, kLastKey, paths.settingsPath);
        paths.contestPath = paths.settingsPath;
    }
    return paths;
}

void SeedContestFile(const ProfileFile& contest) {
    SectionReads reads(contest.profiles);
    // Keys 1 to 7 are overwritten too: a list whose first key is gone is started afresh.
    if (ProfileFile{reads, contest.path}.IsMissing(kButtonMapSection, "Button00")) {
        WriteEntries(contest, kButtonMapSection, kDefaultButtons,
                     reads.HasSection(kButtonMapSection, contest.path));
    }
    WriteMissingEntries(contest, kLocationsSection, kLocationStartValues);
}

std::vector<std::string> ReadButtonMap(const ProfileFile& file) {
    SectionReads reads(file.profiles);
    const ProfileFile contest{reads, file.path};
    std::vector<std::string> definitions;
    while (definitions.size() < static_cast<std::size_t>(kMaxButtons)) {
        std::string value = contest.ReadString(
            kButtonMapSection, ButtonKey(static_cast<int>(definitions.size())), "",
            kDefinitionBuffer);
        if (value.empty()) break;
        definitions.push_back(std::move(value));
    }
    return definitions;
}

ContestSettings ReadContestSettings(const ProfileFile& file, SettingsReader reader) {
    SectionReads reads(file.profiles);
    const ProfileFile contest{reads, file.path};
    const bool layout = reader == SettingsReader::Layout;
    ContestSettings s;
    s.buttonWidth = contest.ReadInt(kLocationsSection, "width", 60);
    s.buttonHeight = contest.ReadInt(kLocationsSection, "height", 30);
    const int rows = contest.ReadInt(kLocationsSection, "rows", 2);
    s.rows = layout ? static_cast<unsigned>(std::clamp(rows, 1, kMaxButtons))
                    : static_cast<unsigned>(std::max(rows, 0));
    s.scratchPadOn = {contest.ReadInt(kLocationsSection, "scratchpadA", 0) != 0,
                      contest.ReadInt(kLocationsSection, "scratchpadB", 0) != 0,
                      contest.ReadInt(kLocationsSection, "scratchpadC", 0) != 0};
    s.rightClickConfig = contest.ReadInt(kLocationsSection, "rightclick", 1) != 0;
    s.onTop = contest.ReadInt(kLocationsSection, "ontop", 1) != 0;
    s.xStart = contest.ReadInt(kLocationsSection, "xstart", 0);
    s.yStart = contest.ReadInt(kLocationsSection, "ystart", 0);
    s.fontName = contest.ReadString(kLocationsSection, "Font Name", "System", kFontNameBuffer);
    // Only the low byte of each font flag reaches LOGFONT.
    s.fontStrikeOut = static_cast<std::uint8_t>(contest.ReadInt(kLocationsSection, "Font StrikeOut", 0));
    s.fontUnderline = static_cast<std::uint8_t>(contest.ReadInt(kLocationsSection, "Font Underline", 0));
    s.fontItalic = static_cast<std::uint8_t>(contest.ReadInt(kLocationsSection, "Font Italic", 0));
    s.fontWeight = contest.ReadInt(kLocationsSection, "Font Weight", 400);
    s.fontHeight = contest.ReadInt(kLocationsSection, "Font Height", 8);
    const std::uint32_t portBuffer = layout ? kPortNameBufferLayout : kPortNameBufferBrowsing;
    s.portA = contest.ReadString(kLocationsSection, "PortA", "None", portBuffer);
    s.portB = contest.ReadString(kLocationsSection, "PortB", "None", portBuffer);
    s.portAB = contest.ReadString(kLocationsSection, "PortAB", "None", portBuffer);
    s.pollRate = contest.ReadInt(kLocationsSection, "PollRate", 5000);
    s.reverseAB = contest.ReadInt(kLocationsSection, "ReverseAB", 0) != 0;
    return s;
}

LogFont ContestFontDescription(const ContestSettings& settings) {
    LogFont font;
    font.height = settings.fontHeight;
    font.weight = settings.fontWeight;
    font.italic = settings.fontItalic;
    font.underline = settings.fontUnderline;
    font.strikeOut = settings.fontStrikeOut;
    font.charSet = kAnsiCharset;
    font.outPrecision = kOutRasterPrecis;
    font.clipPrecision = kClipDefaultPrecis;
    font.quality = kDefaultQuality;
    std::snprintf(font.faceName, sizeof font.faceName, "%s", settings.fontName.c_str());
    return font;
}

int ReadRttyReceiverMap(const ProfileFile& contest, int radio) {
    return ReadRadioMap(contest, "RttyRxMap%d", radio);
}

int ReadRttyKeyboardMap(const ProfileFile& contest, int radio) {
    return ReadRadioMap(contest, "RttyTxMap%d", radio);
}

}  // namespace quillo
