#include "tools/quillo-check/Wording.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/LoggerCommands.h"
#include "store/CommandCatalogue.h"

namespace quillo::check {
namespace {

struct Entry {
    std::string role;
    std::string message;
    unsigned wParam = 0;
};

std::optional<Entry> Parse(std::string_view line) {
    Entry entry;
    std::string_view rest = line;
    for (std::string* field : {&entry.role, &entry.message}) {
        const std::size_t space = rest.find(' ');
        if (space == std::string_view::npos) return std::nullopt;
        *field = std::string(rest.substr(0, space));
        rest.remove_prefix(space + 1);
    }
    const std::string_view number = rest.substr(0, rest.find(' '));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), entry.wParam);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return entry;
}

// "3" from "entry3", "kbd3/1000" or "rx3/1032": the logger's radio, counted from 0.
std::optional<int> RadioOf(std::string_view role, std::string_view prefix) {
    if (!role.starts_with(prefix) || role.size() <= prefix.size()) return std::nullopt;
    const char digit = role[prefix.size()];
    if (digit < '0' || digit > '3') return std::nullopt;
    const std::string_view after = role.substr(prefix.size() + 1);
    if (!after.empty() && after[0] != '/') return std::nullopt;
    return digit - '0';
}

// The window, as the operator knows it from the logger.
std::string Place(const std::string& role) {
    const struct {
        const char* prefix;
        const char* name;  // after "radio N's "
    } perRadio[] = {
        {"entry", "entry window"},
        {"kbd", "RTTY keyboard window"},
        {"rttyrite", "Rttyrite window"},
        {"rx", "RTTY receiver window"},
    };
    for (const auto& kind : perRadio) {
        if (const auto radio = RadioOf(role, kind.prefix)) {
            return "radio " + std::to_string(*radio + 1) + "'s " + kind.name;
        }
    }
    const struct {
        const char* role;
        const char* name;
    } single[] = {
        {"main", "the logger's main window"},
        {"entrybar", "the entry bar"},
        {"qsoentry", "the floating QSO Entry window"},
        {"cw", "the CW keyboard window"},
        {"box-writelog", "the logger's question box"},
        {"box-packetspot", "the Edit Packet Spot box"},
        {"wae", "the WAE QTC window"},
    };
    const std::string_view window = std::string_view(role).substr(0, role.find('/'));
    for (const auto& known : single) {
        if (window == known.role) return known.name;
    }
    return "one of the logger's windows";
}

std::string KeyName(unsigned key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    // VK_F1 to VK_F24.
    if (key >= 112 && key <= 135) return "F" + std::to_string(key - 111);
    const struct {
        unsigned key;
        const char* name;
    } named[] = {{8, "Backspace"}, {9, "Tab"},   {13, "Enter"}, {16, "Shift"},  {17, "Ctrl"},
                 {18, "Alt"},      {27, "Esc"},  {32, "Space"}, {37, "Left"},   {38, "Up"},
                 {39, "Right"},    {40, "Down"}, {45, "Insert"}, {46, "Delete"}};
    for (const auto& entry : named) {
        if (entry.key == key) return entry.name;
    }
    return "a key";
}

const CatalogueEntry* Find(const std::vector<CatalogueEntry>& list, unsigned code) {
    const auto found = std::find_if(list.begin(), list.end(), [code](const CatalogueEntry& e) {
        return e.code == static_cast<int>(code);
    });
    return found == list.end() ? nullptr : &*found;
}

std::string Command(const Entry& entry, const CommandCatalogue& catalogue) {
    const std::string place = entry.role == "main" ? "" : " in " + Place(entry.role);
    if (entry.role.starts_with("box-")) {
        const struct {
            unsigned id;
            const char* name;
        } buttons[] = {{1, "OK"}, {2, "Cancel"}, {6, "Yes"}, {7, "No"}};
        for (const auto& button : buttons) {
            if (button.id == entry.wParam) return std::string(button.name) + place;
        }
    }
    if (entry.role == "main") {
        if (const CatalogueEntry* key = Find(catalogue.functionKeys, entry.wParam)) return key->text;
    }
    if (const CatalogueEntry* menu = Find(catalogue.menuCommands, entry.wParam)) {
        const bool afterEveryPress = entry.role == "main" && entry.wParam == kGotoQso;
        return menu->text + (afterEveryPress ? " (sent after every press)" : "") + place;
    }
    return std::string("a command that is not in the catalogue") + (place.empty() ? "" : ",") + place;
}

bool IsCharacter(const Entry& entry) { return entry.message == "WM_CHAR"; }

std::string Printable(unsigned character) {
    return character >= 32 && character < 127 ? std::string(1, static_cast<char>(character)) : "?";
}

// The message that ends a press begun by `down`, if `down` begins one.
const char* ReleaseOf(const std::string& down) {
    if (down == "WM_KEYDOWN") return "WM_KEYUP";
    if (down == "WM_SYSKEYDOWN") return "WM_SYSKEYUP";
    if (down == "WM_LBUTTONDOWN") return "WM_LBUTTONUP";
    return nullptr;
}

// One thing the logger got, from entries[at] on; `at` moves past what it used.
std::string Phrase(const std::vector<Entry>& entries, std::size_t& at, const CommandCatalogue& catalogue) {
    const Entry& entry = entries[at++];
    const std::string in = " in " + Place(entry.role);
    if (IsCharacter(entry)) {
        std::string typed = Printable(entry.wParam);
        for (; at < entries.size() && IsCharacter(entries[at]) && entries[at].role == entry.role; ++at) {
            typed += Printable(entries[at].wParam);
        }
        return "typed \"" + typed + "\"" + in;
    }
    if (entry.message == "WM_COMMAND") return Command(entry, catalogue);
    if (entry.message == "WM_SYSCHAR") {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(entry.wParam)));
        return "Alt+" + Printable(static_cast<unsigned char>(letter)) + in;
    }
    const bool mouse = entry.message == "WM_LBUTTONDOWN" || entry.message == "WM_LBUTTONUP";
    const std::string what = mouse ? "a click"
                             : entry.message.starts_with("WM_SYS") ? "Alt+" + KeyName(entry.wParam)
                                                                   : KeyName(entry.wParam);
    if (const char* release = ReleaseOf(entry.message)) {
        // A mouse button's wParam says which buttons are down, so only a key must match.
        const bool released = at < entries.size() && entries[at].role == entry.role &&
                              entries[at].message == release &&
                              (mouse || entries[at].wParam == entry.wParam);
        if (released) ++at;
        return what + (released ? "" : " held down") + in;
    }
    if (entry.message == "WM_KEYUP" || entry.message == "WM_SYSKEYUP" || entry.message == "WM_LBUTTONUP") {
        return what + " let go" + in;
    }
    return "a message that the check does not name, to " + Place(entry.role);
}

}  // namespace

std::string InOperatorWords(const std::vector<std::string>& lines) {
    static const CommandCatalogue catalogue = BuiltInCommandCatalogue();
    std::vector<Entry> entries;
    std::size_t unreadable = 0;
    for (const std::string& line : lines) {
        if (const auto entry = Parse(line)) {
            entries.push_back(*entry);
        } else {
            ++unreadable;
        }
    }
    std::string words;
    for (std::size_t at = 0; at < entries.size();) {
        words += (words.empty() ? "" : ", then ") + Phrase(entries, at, catalogue);
    }
    if (unreadable > 0) words += (words.empty() ? "" : ", then ") + std::string("lines the check cannot read");
    return words.empty() ? "nothing" : words;
}

}  // namespace quillo::check
