// What start-up writes into the contest and settings files and reads back from them, run
// twice over the same files: as it runs now, with whole sections read and missing
// sections written by one call, and as it ran before, with every section read refused,
// which leaves it checking, reading and writing one key at a time. Both must give the
// same bytes and the same values. The host tests run the cases over the project's own
// profile rules; the Windows-side test runs them over kernel32 as well.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProfileFiles.h"
#include "platform/sim/MemoryProfiles.h"
#include "store/CommandCatalogue.h"
#include "store/ContestFile.h"
#include "store/Hotkeys.h"
#include "tests/platform/ProfileCases.h"

namespace quillo::startup_cases {

using namespace std::string_literals;

// The profile functions as start-up used them before: a section read always comes back
// cut short, so every key is checked, read and written by itself.
class KeyByKey final : public ProfileFiles {
public:
    explicit KeyByKey(ProfileFiles& profiles) : profiles_(profiles) {}
    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override {
        return profiles_.GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
    }
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override {
        return profiles_.GetPrivateProfileIntA(section, key, defaultValue, path);
    }
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override {
        return profiles_.WritePrivateProfileStringA(section, key, value, path);
    }
    std::uint32_t GetPrivateProfileSectionA(const std::string&, char* buffer, std::uint32_t size,
                                            const std::string&) override {
        return CutShort(buffer, size);
    }
    std::uint32_t GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                 const std::string&) override {
        return CutShort(buffer, size);
    }
    bool WritePrivateProfileSectionA(const std::string&, const std::string&,
                                     const std::string&) override {
        return false;  // never asked: without names no section is known to be missing
    }

private:
    static std::uint32_t CutShort(char* buffer, std::uint32_t size) {
        std::fill(buffer, buffer + size, '\0');
        return size - 2;
    }
    ProfileFiles& profiles_;
};

// Counts the reads and the writes made through it, each a file opened under Wine.
class CallCount final : public ProfileFiles {
public:
    explicit CallCount(ProfileFiles& profiles) : profiles_(profiles) {}
    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override {
        ++reads;
        return profiles_.GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
    }
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override {
        ++reads;
        return profiles_.GetPrivateProfileIntA(section, key, defaultValue, path);
    }
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override {
        ++writes;
        return profiles_.WritePrivateProfileStringA(section, key, value, path);
    }
    std::uint32_t GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                            std::uint32_t size, const std::string& path) override {
        ++reads;
        return profiles_.GetPrivateProfileSectionA(section, buffer, size, path);
    }
    std::uint32_t GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                 const std::string& path) override {
        ++reads;
        return profiles_.GetPrivateProfileSectionNamesA(buffer, size, path);
    }
    bool WritePrivateProfileSectionA(const std::string& section, const std::string& lines,
                                     const std::string& path) override {
        ++writes;
        return profiles_.WritePrivateProfileSectionA(section, lines, path);
    }
    int reads = 0;
    int writes = 0;

private:
    ProfileFiles& profiles_;
};

using profile::MemoryProfiles;

// Everything start-up reads, and the configuration dialog's readers beside it.
struct Reads {
    std::vector<std::string> buttons;
    ContestSettings layout;
    ContestSettings browsing;
    std::array<std::string, kMaxButtons> hotkeys;
    std::vector<CatalogueEntry> functionKeys;
    std::vector<CatalogueEntry> menuCommands;
    std::vector<CatalogueEntry> macros;
    bool operator==(const Reads&) const = default;
};

// Which of the reads differ, or "" when none does.
inline std::string ReadsDifference(const Reads& a, const Reads& b) {
    if (a.buttons != b.buttons) return "the buttons";
    if (!(a.layout == b.layout)) return "the layout's settings";
    if (!(a.browsing == b.browsing)) return "browsing's settings";
    if (a.hotkeys != b.hotkeys) return "the hotkeys";
    if (a.functionKeys != b.functionKeys) return "the function keys";
    if (a.menuCommands != b.menuCommands) return "the menu commands";
    if (a.macros != b.macros) return "the macros";
    return "";
}

// "" when the files are the same bytes, else where they first differ.
inline std::string FirstDifference(const std::optional<std::string>& a,
                                   const std::optional<std::string>& b) {
    if (a == b) return "";
    if (!a || !b) return a ? "only the first file exists" : "only the second file exists";
    std::size_t at = 0;
    while (at < a->size() && at < b->size() && (*a)[at] == (*b)[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + " (" + std::to_string(a->size()) + " and " +
           std::to_string(b->size()) + " bytes): \"" + profile::cases::Shown(a->substr(from, 80)) +
           "\" against \"" + profile::cases::Shown(b->substr(from, 80)) + "\"";
}

struct Outcome {
    std::optional<std::string> settings;  // the files' bytes after start-up
    std::optional<std::string> contest;
    Reads reads;
    bool operator==(const Outcome&) const = default;
};

// Start-up's part in the files: the contest file's defaults, the catalogue, and the
// readers of the buttons, hotkeys, layout and catalogue.
inline Reads StartUp(ProfileFiles& profiles, const std::string& settingsPath,
                     const std::string& contestPath) {
    const ProfileFile settings{profiles, settingsPath};
    const ProfileFile contest{profiles, contestPath};
    SeedContestFile(contest);
    SeedCommandCatalogue(settings);
    Reads reads;
    reads.buttons = ReadButtonMap(contest);
    reads.layout = ReadContestSettings(contest, SettingsReader::Layout);
    reads.browsing = ReadContestSettings(contest, SettingsReader::Browsing);
    reads.hotkeys = ReadHotkeyTexts(contest, kMaxButtons);
    CommandCatalogue catalogue = ReadCommandCatalogue(settings);
    reads.functionKeys = std::move(catalogue.functionKeys);
    reads.menuCommands = std::move(catalogue.menuCommands);
    reads.macros = std::move(catalogue.macros);
    return reads;
}

struct Case {
    std::string name;  // letters and digits only: it names a test
    std::optional<std::string> settings;       // nothing: the file does not exist
    bool ownContestFile = false;               // else the settings file is the contest file
    std::optional<std::string> contest;        // the contest file's bytes, when it has its own
    std::string wineDiffers;  // why Wine's kernel32 gives other bytes than Windows'
};

inline void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The whole catalogue as a first start writes it, and parts of it.
inline std::string CatalogueLines(std::size_t from = 0, std::size_t to = 9999) {
    std::string lines;
    const auto all = BuiltInCatalogue();
    for (std::size_t i = from; i < std::min(to, all.size()); ++i) {
        lines += std::string(all[i].key) + "=" + all[i].value + "\r\n";
    }
    return lines;
}

inline std::vector<Case> All() {
    const std::string last = "[Contests]\r\nLast=<settings>\r\n";
    const std::string buttons =
        "[Button Map]\r\nButton00=[F2]|Call\r\nButton01=[F11]|CQ|ff\r\n";
    const std::string locations =
        "[Locations]\r\nwidth=90\r\nheight=40\r\nrows=3\r\nxstart=12\r\nystart=-7\r\n";
    const std::string wineRewrites =
        "Wine rewrites the whole file on a write as it parsed it: blank lines and the "
        "blanks around '=' dropped, comments taken for keys";
    const std::string longLine(2000, 'L');
    std::string overlong = last + buttons + locations + "[Command Map]\r\n";
    for (int i = 500; i < 900; ++i) {
        overlong += "menu" + std::to_string(i) + "=" + std::string(80, 'x') + "\r\n";
    }
    return {
        {"FirstStart", std::nullopt, false, std::nullopt, ""},
        {"AfterAFirstStart", last + buttons + locations + "[Command Map]\r\n" + CatalogueLines(),
         false, std::nullopt, ""},
        {"PartOfTheCatalogue",
         last + buttons + locations + "[Command Map]\r\n" + CatalogueLines(0, 10) +
             CatalogueLines(20, 61) + "menu168=9|Mine/Extra\r\n",
         false, std::nullopt, ""},
        {"CatalogueFirstInTheFile",
         "[Command Map]\r\n" + CatalogueLines(100, 140) + "\r\n" + last, false, std::nullopt,
         wineRewrites},
        {"HandEditedEntries",
         last + buttons + locations + "[command map]\r\n; my corrections\r\n" +
             CatalogueLines(0, 30) + "  MENU10 =  40000|File/My QSL setup  \r\nmacro05=\r\n" +
             "fnkey03\r\n\r\n" + CatalogueLines(30, 120) +
             "\tmacro06\t=\t11|CQ and Switch\t\r\n",
         false, std::nullopt, wineRewrites},
        {"DuplicateKeys",
         last + buttons + locations + "[Command Map]\r\nmenu20=1|First\r\nMenu20=2|Second\r\n" +
             "menu21=\r\nmenu21=3|Hidden by the empty one\r\n" + CatalogueLines(0, 15) +
             "[Command Map]\r\nmenu22=4|In a later section of the same name\r\n",
         false, std::nullopt, ""},
        {"TrimmedAndQuotedValues",
         last + buttons + locations + "[Command Map]\r\nmenu00=\"57600|File/New\"\r\n" +
             "menu01='57601|Open'\r\nmenu02=\"\"\r\nmenu03=\"  \"\r\nmenu04=\"123|Half\r\n" +
             "menu05=  174|Spaced  \r\nmenu06=\"6|" + std::string(124, 'q') + "\"\r\n" +
             "menu07=\"7|" + std::string(125, 'r') + "\"\r\nmacro00=\"1|Next Entry Window'\r\n",
         false, std::nullopt,
         wineRewrites + "; Wine cuts a quoted value that fills the buffer one character short"},
        {"OverlongLines",
         last + "[Button Map]\r\nButton00=" + std::string(200, 'b') + "|Long\r\n" + locations +
             "[Command Map]\r\nmenu00=" + longLine + "\r\nmenu01=1|" + std::string(125, 'c') +
             "\r\nmenu02=2|" + std::string(124, 'd') + "\r\nfnkey00=" + std::string(1023, 'e') +
             "\r\n",
         false, std::nullopt, ""},
        {"SectionLongerThanOneRead", overlong, false, std::nullopt, ""},
        {"EmptySectionsPresent",
         last + "[Button Map]\r\n[Locations]\r\n; positions\r\n[Command Map]\r\n", false,
         std::nullopt, wineRewrites},
        {"LastLineWithoutLineEnd", last + buttons + "[Locations]\r\nwidth=77", false,
         std::nullopt, ""},
        {"OwnContestFile",
         "[Contests]\r\nLast=<contest>\r\n[Command Map]\r\n" + CatalogueLines(0, 200), true,
         "[Button Map]\r\nButton00=\r\nButton01=[F3]|Old\r\nButton09=[F9]|Kept\r\n"
         "[Locations]\r\nPortA=COM3:\r\nFont Strikeout=1\r\nPollRate=500\r\n"
         "[Hotkeys]\r\nbutton01=Ctrl+Alt+1\r\nBUTTON02 = \"Ctrl+F3\"\r\n"s,
         wineRewrites},
        {"NewContestFile", "[Contests]\r\nLast=<contest>\r\n", true, std::nullopt, ""},
    };
}

// A case's bytes with its files' paths in place.
inline std::optional<std::string> WithPaths(const std::optional<std::string>& bytes,
                                            const std::string& settingsPath,
                                            const std::string& contestPath) {
    if (!bytes) return bytes;
    std::string text = *bytes;
    for (const auto& [name, path] : {std::pair{"<settings>"s, settingsPath},
                                     std::pair{"<contest>"s, contestPath}}) {
        for (std::size_t at; (at = text.find(name)) != std::string::npos;) {
            text.replace(at, name.size(), path);
        }
    }
    return text;
}

}  // namespace quillo::startup_cases
