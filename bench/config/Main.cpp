// config-bench: Quillo's configuration dialog opened from the window menu under Wine,
// timed from the post of WM_SYSCOMMAND 1002 to the dialog shown and then painted; beside
// it the same dialog opened by config-floor.exe, asked the same way, and the About box
// (0x10). Each is closed again (Cancel, OK) and its program has handled what followed
// before the next opening. bench-config.sh runs it beside Quillo.exe with its default
// eight buttons and the floor reading the same contest file, and takes the medians.
// Usage: config-bench.exe --panel HWND --floor HWND [--rounds N]
// Prints one line a round: configuration_shown_ms configuration_painted_ms floor_shown_ms
// floor_painted_ms about_shown_ms about_painted_ms.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kBadUsage = 2;
constexpr int kNoAnswer = 1;
constexpr double kLimitMs = 10000;
constexpr int kPreviewFrame = 1022;
// The preview's margin inside its frame, and a step off the grid's centre lines.
constexpr int kMargin = 20;
constexpr int kOffCentre = 5;

struct Dialog {
    WPARAM command;
    const char* title;
    int closeId;
    bool preview;  // painted means the preview's cells are white too
};

constexpr Dialog kConfiguration{1002, "Quillo Configuration", IDCANCEL, true};
constexpr Dialog kAbout{0x10, "About Quillo", IDOK, false};

struct Timing {
    double shownMs;
    double paintedMs;
};

double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Search {
    DWORD pid;
    const char* title;
    HWND found;
};

// The shown top-level window of this process with this title.
HWND FindShown(DWORD pid, const char* title) {
    Search search{pid, title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            char text[64] = {};
            GetWindowTextA(window, text, sizeof text);
            if (owner != s->pid || !IsWindowVisible(window) || std::string(text) != s->title) {
                return TRUE;
            }
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

COLORREF ScreenPixel(HDC screen, HWND window, POINT point) {
    ClientToScreen(window, &point);
    return GetPixel(screen, point.x, point.y);
}

// Under Wine a window is black on the screen until it paints: painted means the dialog's
// face and its OK button's (left of its caption and focus mark) are no longer black and,
// for the configuration, a cell of the preview next to the grid's centre is white.
bool Painted(HWND dialog, bool preview) {
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    const HDC screen = GetDC(nullptr);
    const HWND ok = GetDlgItem(dialog, IDOK);
    RECT button{};
    GetClientRect(ok, &button);
    bool painted = ScreenPixel(screen, dialog, {2, 2}) != kBlack &&
                   ScreenPixel(screen, ok, {8, button.bottom / 2}) != kBlack;
    if (painted && preview) {
        RECT client{};
        RECT frame{};
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, kPreviewFrame), &frame);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
        // The grid is centred between these margins; with eight buttons in two rows its
        // centre is where four cells meet.
        const POINT cell{(client.left + kMargin + frame.right - kMargin) / 2 + kOffCentre,
                         (frame.top + kMargin + client.bottom - kMargin) / 2 + kOffCentre};
        painted = ScreenPixel(screen, dialog, cell) == RGB(255, 255, 255);
    }
    ReleaseDC(nullptr, screen);
    return painted;
}

// Waits, a millisecond a step, until `done` holds; false after the limit.
template <class Condition>
bool WaitUntil(Condition done) {
    const double deadline = NowMs() + kLimitMs;
    while (!done()) {
        if (NowMs() > deadline) return false;
        Sleep(1);
    }
    return true;
}

// Returns once the window has handled everything before: a closed dialog's reload is over.
bool Idle(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL,
                               static_cast<UINT>(kLimitMs), &result) != 0;
}

// The dialog asked of `owner` (the panel or the floor's window), which its process shows,
// once both programs are idle: the one timed shares the machine with the other.
std::optional<Timing> Open(HWND owner, const Dialog& dialog, HWND panel, HWND floor) {
    DWORD pid = 0;
    GetWindowThreadProcessId(owner, &pid);
    if (!Idle(panel) || !Idle(floor)) return std::nullopt;
    const double start = NowMs();
    if (!PostMessageA(owner, WM_SYSCOMMAND, dialog.command, 0)) return std::nullopt;
    HWND window = nullptr;
    if (!WaitUntil([&] { return (window = FindShown(pid, dialog.title)) != nullptr; })) {
        return std::nullopt;
    }
    const double shown = NowMs() - start;
    if (!WaitUntil([&] { return Painted(window, dialog.preview); })) return std::nullopt;
    const double painted = NowMs() - start;
    const HWND close = GetDlgItem(window, dialog.closeId);
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(dialog.closeId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(close));
    if (!WaitUntil([&] { return !IsWindow(window); })) return std::nullopt;
    return Timing{shown, painted};
}

int Measure(HWND panel, HWND floor, int rounds) {
    // Round 0 is not printed: Wine's first dialog of a kind loads what later ones reuse.
    // The panel's reload after its configuration dialog is part of its handling of the
    // command, so the idle panel has finished it before the About box.
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<Timing> floorConfiguration = Open(floor, kConfiguration, panel, floor);
        const std::optional<Timing> configuration = Open(panel, kConfiguration, panel, floor);
        const std::optional<Timing> about = Open(panel, kAbout, panel, floor);
        if (!configuration || !floorConfiguration || !about) {
            std::fprintf(stderr, "config-bench: round %d: a dialog did not show, paint or close "
                                 "within %.0f ms\n", round, kLimitMs);
            return kNoAnswer;
        }
        if (round == 0) continue;
        std::printf("%.3f %.3f %.3f %.3f %.3f %.3f\n", configuration->shownMs,
                    configuration->paintedMs, floorConfiguration->shownMs,
                    floorConfiguration->paintedMs, about->shownMs, about->paintedMs);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    HWND panel = nullptr;
    HWND floor = nullptr;
    int rounds = 15;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const auto handle = [&] {
            return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[i + 1], nullptr, 0)));
        };
        if (name == "--panel") {
            panel = handle();
        } else if (name == "--floor") {
            floor = handle();
        } else if (name == "--rounds") {
            rounds = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "config-bench: unknown option %s\n", name.c_str());
            return kBadUsage;
        }
    }
    if (argc % 2 == 0 || !IsWindow(panel) || !IsWindow(floor) || rounds < 1) {
        std::fprintf(stderr, "usage: config-bench.exe --panel HWND --floor HWND [--rounds N]\n");
        return kBadUsage;
    }
    return Measure(panel, floor, rounds);
}
