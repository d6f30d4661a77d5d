// quillo-driver: acts on and reads other programs' windows for the end-to-end tests.
// Every command picks its window with the same options and prints plain lines.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "CommandSupport.h"
#include "tools/standin-logger/DpiAwareness.h"
#include "Commands.h"

namespace {

struct CommandEntry {
    const char* name;
    int (*run)(const driver::Arguments&);
    const char* usage;
};

constexpr CommandEntry kCommands[] = {
    {"find", driver::FindCommand, "find WINDOW              every match: hwnd pid exe class title"},
    {"rect", driver::RectCommand, "rect WINDOW              window L T R B / client X Y W H"},
    {"children", driver::ChildrenCommand,
     "children WINDOW          id class style x y w h text, one line a child"},
    {"text", driver::TextCommand,
     "text WINDOW              the window's text (a drop-down list's: its chosen entry)"},
    {"entries", driver::EntriesCommand,
     "entries WINDOW           a combo or list box's entries, one a line"},
    {"send", driver::SendCommand,
     "send WINDOW MSG [WP [LP]] SendMessage; prints the answer in hex"},
    {"pixel", driver::PixelCommand, "pixel X Y                the screen pixel as RRGGBB"},
    {"resources", driver::ResourcesCommand,
     "resources WINDOW         gdi N HOW / user N HOW / handles N HOW of its process"},
    {"post", driver::PostCommand, "post WINDOW MSG [WP [LP]] PostMessage"},
    {"command", driver::CommandCommand,
     "command WINDOW ID        WM_COMMAND ID, lParam the control of that id"},
    {"key", driver::KeyCommand, "key WINDOW VK...         WM_KEYDOWN and WM_KEYUP for each key"},
    {"click", driver::ClickCommand, "click WINDOW             BM_CLICK to a shown, enabled button"},
    {"settext", driver::SetTextCommand,
     "settext WINDOW TEXT      WM_SETTEXT to a shown, enabled control (an edit: EN_CHANGE)"},
    {"choose", driver::ChooseCommand,
     "choose WINDOW TEXT       select a combo box's entry TEXT, then CBN_SELCHANGE to its parent"},
    {"point", driver::PointCommand,
     "point WINDOW TEXT        a list box's entry TEXT scrolled into sight; its middle X Y"},
    {"hold-hotkey", driver::HoldHotkeyCommand,
     "hold-hotkey MODS VK SECS RegisterHotKey for this process, kept SECS seconds"},
    {"move", driver::MoveCommand, "move WINDOW X Y [W H]    SetWindowPos"},
    {"wait", driver::WaitCommand,
     "wait [--timeout MS] WINDOW exists|gone|title TEXT|foreground|focus, or wait pixel X Y "
     "RRGGBB"},
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "quillo-driver: %s\nusage:\n", problem.c_str());
    for (const CommandEntry& entry : kCommands) std::fprintf(stderr, "  %s\n", entry.usage);
    std::fprintf(stderr,
                 "WINDOW: --title TEXT --class NAME --exe NAME --pid N --hwnd H --foreground\n"
                 "        [--hidden] [--child ID ...]\n"
                 "Numbers: decimal, 0x hex, or WM_*, SC_*, BM_CLICK, VK_* names.\n");
    return driver::kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // The shell reads the output: "\n", not "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    // Rectangles in the display's own pixels, as xdotool and the screenshots take them on a
    // scaled display.
    standin::DeclareDpiAware();
    std::string error;
    const std::optional<driver::Arguments> arguments = driver::ParseArguments(argc, argv, &error);
    if (!arguments) return Usage(error);
    for (const CommandEntry& entry : kCommands) {
        if (arguments->command == entry.name) {
            const int code = entry.run(*arguments);
            std::fflush(stdout);
            return code;
        }
    }
    return Usage("unknown command '" + arguments->command + "'");
}
