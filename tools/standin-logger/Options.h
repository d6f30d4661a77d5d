// The stand-in logger's command line: which windows it offers and where.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace standin {

constexpr int kMaxRadios = 4;

// Where the entry bar sits, in the order in which the panel looks for it.
enum class BarPlace {
    Main,       // child 39402 of the main window
    Bottom,     // child 39402 of the main window's dock bar 59422
    Top,        // child 59402 of dock bar 59419
    Right,      // child 59402 of dock bar 59421
    Left,       // child 59402 of dock bar 59420
    Float,      // child 39402 of the floating "QSO Entry" frame
    FloatDock,  // child 59402 of that frame's dock bar 59423
};

enum class CwWindow { None, Hidden, Shown };

struct Point {
    int x = 0;
    int y = 0;
};

struct Options {
    int radios = 2;
    std::array<std::string, kMaxRadios> status = {"14025 CW", "7025 FSK", "3525 CW", "21080 FSK"};
    int focus = 0;  // the radio whose entry window has the focus; -1 for none
    BarPlace bar = BarPlace::Main;
    std::string floatTitle = "QSO Entry";
    CwWindow cw = CwWindow::Hidden;
    int rttySets = 2;
    bool rttyReverse = false;
    bool iniPositions = true;
    // Off on an operator's PC, where writelog.ini is the real logger's own.
    bool writelogIni = true;
    std::array<Point, kMaxRadios> rttyritePos;
    std::array<Point, kMaxRadios> receiverPos;
    bool tuning = false;
    bool wae = false;
    Point mainPos = {0, 0};
    std::string log = "C:\\logs\\contest.wl";
    std::string title = "contest.wl - WriteLog";
    std::string journal = "standin-journal.txt";
    bool dpiAware = false;  // declares per-monitor DPI awareness at start
};

struct ParsedOptions {
    Options options;
    bool help = false;
    std::string error;  // empty when the command line was good
};

// Reads the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text that --help prints and that follows every error.
const char* Usage();

// The option's name for a bar place ("main", "bottom", ...).
const char* BarPlaceName(BarPlace place);

}  // namespace standin
