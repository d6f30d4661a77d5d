#include "tools/standin-logger/Options.h"

#include <charconv>
#include <string_view>

namespace standin {
namespace {

// Longest texts taken: window titles and status texts stay well inside what a reader's
// 128-byte buffer shows, and a path fits MAX_PATH with its NUL.
constexpr size_t kMaxText = 127;
constexpr size_t kMaxTitle = 255;
constexpr size_t kMaxPath = 259;
// Window positions beyond this lie off any screen the tests use.
constexpr int kMaxCoordinate = 10000;

constexpr std::array<std::pair<std::string_view, BarPlace>, 7> kBarPlaces = {{
    {"main", BarPlace::Main},
    {"bottom", BarPlace::Bottom},
    {"top", BarPlace::Top},
    {"right", BarPlace::Right},
    {"left", BarPlace::Left},
    {"float", BarPlace::Float},
    {"float-dock", BarPlace::FloatDock},
}};

std::optional<int> ReadInt(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "X,Y": a screen position.
std::optional<Point> ReadPoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ReadInt(text.substr(0, comma), -kMaxCoordinate, kMaxCoordinate);
    const auto y = ReadInt(text.substr(comma + 1), -kMaxCoordinate, kMaxCoordinate);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

// "K,X,Y": set K of the RTTY windows at screen position X, Y.
std::string ReadSetPosition(std::string_view text, std::array<Point, kMaxRadios>& positions) {
    const size_t comma = text.find(',');
    const auto set = ReadInt(text.substr(0, comma), 0, kMaxRadios - 1);
    if (comma == std::string_view::npos || !set) return "expected K,X,Y with the set K 0 to 3";
    const auto point = ReadPoint(text.substr(comma + 1));
    if (!point) return "X and Y are whole numbers from -10000 to 10000";
    positions[*set] = *point;
    return {};
}

std::string ReadText(std::string_view text, size_t limit, std::string& into) {
    if (text.size() > limit) return "at most " + std::to_string(limit) + " characters";
    into = text;
    return {};
}

// What the options said, before the defaults that depend on other options are settled.
struct Given {
    Options options;
    bool help = false;
    bool rttySets = false;
    bool title = false;
};

struct OptionRule {
    std::string_view name;
    bool takesValue;
    // Reads the value into the options; returns what was wrong with it, or "".
    std::string (*read)(std::string_view value, Given& given);
};

std::string ReadStatus(int radio, std::string_view value, Given& given) {
    return ReadText(value, kMaxText, given.options.status[radio]);
}

constexpr OptionRule kRules[] = {
    {"help", false,
     [](std::string_view, Given& g) {
         g.help = true;
         return std::string();
     }},
    {"radios", true,
     [](std::string_view v, Given& g) {
         const auto n = ReadInt(v, 1, kMaxRadios);
         if (!n) return std::string("the number of radios is 1 to 4");
         g.options.radios = *n;
         return std::string();
     }},
    {"status0", true, [](std::string_view v, Given& g) { return ReadStatus(0, v, g); }},
    {"status1", true, [](std::string_view v, Given& g) { return ReadStatus(1, v, g); }},
    {"status2", true, [](std::string_view v, Given& g) { return ReadStatus(2, v, g); }},
    {"status3", true, [](std::string_view v, Given& g) { return ReadStatus(3, v, g); }},
    {"focus", true,
     [](std::string_view v, Given& g) {
         if (v == "none") {
             g.options.focus = -1;
             return std::string();
         }
         const auto r = ReadInt(v, 0, kMaxRadios - 1);
         if (!r) return std::string("the focus is a radio 0 to 3, or none");
         g.options.focus = *r;
         return std::string();
     }},
    {"entry-bar", true,
     [](std::string_view v, Given& g) {
         for (const auto& [name, place] : kBarPlaces) {
             if (v == name) {
                 g.options.bar = place;
                 return std::string();
             }
         }
         return std::string("one of main, bottom, top, right, left, float, float-dock");
     }},
    {"float-title", true,
     [](std::string_view v, Given& g) { return ReadText(v, kMaxText, g.options.floatTitle); }},
    {"cw", true,
     [](std::string_view v, Given& g) {
         constexpr std::pair<std::string_view, CwWindow> kCw[] = {
             {"none", CwWindow::None}, {"hidden", CwWindow::Hidden}, {"shown", CwWindow::Shown}};
         for (const auto& [name, cw] : kCw) {
             if (v == name) {
                 g.options.cw = cw;
                 return std::string();
             }
         }
         return std::string("one of none, hidden, shown");
     }},
    {"rtty", true,
     [](std::string_view v, Given& g) {
         const auto n = ReadInt(v, 0, kMaxRadios);
         if (!n) return std::string("the number of RTTY sets is 0 to 4");
         g.options.rttySets = *n;
         g.rttySets = true;
         return std::string();
     }},
    {"rtty-reverse", false,
     [](std::string_view, Given& g) {
         g.options.rttyReverse = true;
         return std::string();
     }},
    {"no-ini-positions", false,
     [](std::string_view, Given& g) {
         g.options.iniPositions = false;
         return std::string();
     }},
    {"no-writelog-ini", false,
     [](std::string_view, Given& g) {
         g.options.writelogIni = false;
         return std::string();
     }},
    {"rttyrite-pos", true,
     [](std::string_view v, Given& g) { return ReadSetPosition(v, g.options.rttyritePos); }},
    {"receiver-pos", true,
     [](std::string_view v, Given& g) { return ReadSetPosition(v, g.options.receiverPos); }},
    {"tuning", false,
     [](std::string_view, Given& g) {
         g.options.tuning = true;
         return std::string();
     }},
    {"wae", false,
     [](std::string_view, Given& g) {
         g.options.wae = true;
         return std::string();
     }},
    {"main-pos", true,
     [](std::string_view v, Given& g) {
         const auto point = ReadPoint(v);
         if (!point) return std::string("expected X,Y, whole numbers from -10000 to 10000");
         g.options.mainPos = *point;
         return std::string();
     }},
    {"log", true,
     [](std::string_view v, Given& g) {
         if (v.empty()) return std::string("the log path is empty");
         return ReadText(v, kMaxPath, g.options.log);
     }},
    {"title", true,
     [](std::string_view v, Given& g) {
         g.title = true;
         return ReadText(v, kMaxTitle, g.options.title);
     }},
    {"dpi-aware", false,
     [](std::string_view, Given& g) {
         g.options.dpiAware = true;
         return std::string();
     }},
    {"journal", true,
     [](std::string_view v, Given& g) {
         if (v.empty()) return std::string("the journal path is empty");
         return ReadText(v, kMaxPath, g.options.journal);
     }},
};

// The defaults that follow other options, and the checks across options.
std::string Settle(Given& given) {
    Options& o = given.options;
    if (!given.rttySets) o.rttySets = o.radios;
    if (o.focus >= o.radios) {
        return "--focus: radio " + std::to_string(o.focus) + " is not one of the " +
               std::to_string(o.radios) + " radios";
    }
    if (!given.title) {
        const size_t slash = o.log.find_last_of("\\/");
        const std::string name = slash == std::string::npos ? o.log : o.log.substr(slash + 1);
        o.title = name.substr(0, kMaxTitle - 11) + " - WriteLog";
    }
    return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    Given given;
    for (int k = 0; k < kMaxRadios; ++k) {
        // One column of Rttyrite windows with their receivers to the right.
        given.options.rttyritePos[k] = {620, 10 + 250 * k};
        given.options.receiverPos[k] = {1050, 10 + 250 * k};
    }
    ParsedOptions result;
    for (const std::string& arg : args) {
        const std::string_view text = arg;
        if (text.substr(0, 2) != "--") {
            result.error = "'" + arg + "' is not an option";
            return result;
        }
        const size_t equals = text.find('=');
        const std::string_view name = text.substr(2, equals == text.npos ? text.npos : equals - 2);
        const OptionRule* rule = nullptr;
        for (const OptionRule& candidate : kRules) {
            if (candidate.name == name) rule = &candidate;
        }
        if (rule == nullptr) {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        if (rule->takesValue != (equals != text.npos)) {
            result.error = "--" + std::string(name) +
                           (rule->takesValue ? " needs a value (--name=value)" : " takes no value");
            return result;
        }
        const std::string problem =
            rule->read(equals == text.npos ? std::string_view() : text.substr(equals + 1), given);
        if (!problem.empty()) {
            result.error = arg + ": " + problem;
            return result;
        }
    }
    result.error = Settle(given);
    result.options = given.options;
    result.help = given.help;
    return result;
}

const char* BarPlaceName(BarPlace place) {
    for (const auto& [name, candidate] : kBarPlaces) {
        if (candidate == place) return name.data();
    }
    return "";
}

const char* Usage() {
    return "usage: standin-logger [--name=value | --flag]...\n"
           "  --radios=N            radios and entry windows, 1 to 4 (2)\n"
           "  --statusR=TEXT        status text of radio R, 0 to 3 ('14025 CW', '7025 FSK',\n"
           "                        '3525 CW', '21080 FSK')\n"
           "  --focus=R|none        the entry window that has the focus at start (0)\n"
           "  --entry-bar=PLACE     main, bottom, top, right, left, float, float-dock (main)\n"
           "  --float-title=TEXT    title of the floating frame ('QSO Entry')\n"
           "  --cw=none|hidden|shown  the CW keyboard window of class QZVN_CW (hidden)\n"
           "  --rtty=N              RTTY sets, 0 to 4 (as many as radios)\n"
           "  --rtty-reverse        radio 0's RTTY windows last in Z order, not first\n"
           "  --no-writelog-ini     write no writelog.ini and make no log folder\n"
           "  --rttyrite-pos=K,X,Y  screen position of set K's Rttyrite window\n"
           "  --receiver-pos=K,X,Y  screen position of set K's receiver window\n"
           "  --no-ini-positions    leave the window positions out of writelog.ini\n"
           "  --tuning              the CW receiver, PSK control and RTTY control windows\n"
           "  --wae                 the WAE QTC window from the start\n"
           "  --main-pos=X,Y        screen position of the main window (0,0)\n"
           "  --log=PATH            Recent File List/File1 (C:\\logs\\contest.wl)\n"
           "  --title=TEXT          main window title (the log's file name + ' - WriteLog')\n"
           "  --journal=PATH        the journal file (standin-journal.txt)\n"
           "  --dpi-aware           declare per-monitor DPI awareness (v2) at start\n"
           "  --help                this text\n";
}

}  // namespace standin
