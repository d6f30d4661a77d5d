// press-bench: a button press under Wine, timed from the post of its BN_CLICKED to the
// arrival of the press's closing command 103 in the stand-in logger's journal; beside it
// the floor, the same Win32 calls in plain code (Floor.h) timed from their start to their
// own 103, the same trip for a bare post to the logger, and a bare Sleep(50).
// bench-press.sh runs it beside Quillo.exe and the logger, and takes the medians.
// Usage: press-bench.exe --panel HWND --button ID --logger HWND --journal PATH
//        --mode cw|rtty [--rounds N]
// Prints one line a round: press_ms bare_post_ms sleep50_ms floor_ms.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "Floor.h"
#include "JournalTail.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kNoAnswer = 1;
constexpr DWORD kAnswerTimeoutMs = 10000;
constexpr UINT kGotoQso = 103;
// A command the stand-in logger only writes down.
constexpr UINT kBareCommand = 40001;
constexpr DWORD kPause = 50;

struct Options {
    HWND panel = nullptr;
    int button = 0;
    HWND logger = nullptr;
    std::string journal;
    std::optional<bench::FloorMode> mode;
    int rounds = 15;
};

// The wall clock in milliseconds since 1970, as the journal's times are.
double NowMs() {
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<double>(ticks - 116444736000000000ULL) / 10000.0;
}

double SleepMs(DWORD pause) {
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    Sleep(pause);
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

// Returns once the panel has handled everything posted to it before: a press runs to its
// end before the next one is timed.
bool Idle(HWND panel) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(panel, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &result) != 0;
}

// Milliseconds from the start of `send` to the arrival of `entry` in the journal.
std::optional<double> Trip(bench::JournalTail& journal, const std::function<bool()>& send,
                           const std::string& entry) {
    const double start = NowMs();
    if (!send()) return std::nullopt;
    const std::optional<long long> arrived = journal.WaitFor(entry, kAnswerTimeoutMs);
    if (!arrived) return std::nullopt;
    // The journal cuts its times to whole milliseconds: the message came within the next.
    return static_cast<double>(*arrived) + 0.5 - start;
}

std::function<bool()> Post(HWND window, WPARAM wParam, LPARAM lParam) {
    return [=] { return PostMessageA(window, WM_COMMAND, wParam, lParam) != 0; };
}

// The floor's stand-in for the panel: always on top with a caption, as the panel is, and
// clear of the logger's entry windows.
HWND CreatePanelStandIn() {
    return CreateWindowExA(WS_EX_TOPMOST, "STATIC", "Quillo floor panel",
                           WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 900, 300, 60, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// What the panel's message loop does between presses, for the floor's window.
void Pump() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

int Measure(const Options& options) {
    bench::JournalTail journal(options.journal);
    const HWND button = GetDlgItem(options.panel, options.button);
    bench::FloorWindows floor;
    floor.panel = CreatePanelStandIn();
    bench::FindFloorWindows(floor);
    if (!journal.IsOpen() || button == nullptr || !IsWindow(options.logger)) {
        std::fprintf(stderr, "press-bench: no journal, button or logger window\n");
        return kNoAnswer;
    }
    if (floor.panel == nullptr || floor.main != options.logger) {
        std::fprintf(stderr, "press-bench: the floor finds no window or another logger\n");
        return kNoAnswer;
    }
    const std::string gotoEntry = "main WM_COMMAND " + std::to_string(kGotoQso) + " ";
    const std::string bareEntry = "main WM_COMMAND " + std::to_string(kBareCommand) + " ";
    const auto floorPress = [&] {
        bench::FloorPress(floor, *options.mode);
        return true;
    };
    for (int round = 0; round < options.rounds; ++round) {
        if (!Idle(options.panel)) {
            std::fprintf(stderr, "press-bench: the panel does not answer\n");
            return kNoAnswer;
        }
        const std::optional<double> bare =
            Trip(journal, Post(options.logger, kBareCommand, 0), bareEntry);
        const std::optional<double> press =
            Trip(journal,
                 Post(options.panel, MAKEWPARAM(options.button, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button)),
                 gotoEntry);
        // The press ends with the logger put in front: the floor starts after it.
        const bool idle = Idle(options.panel);
        Pump();
        const std::optional<double> floorTrip = Trip(journal, floorPress, gotoEntry);
        if (!bare || !press || !idle || !floorTrip) {
            std::fprintf(stderr, "press-bench: round %d never reached the journal\n", round);
            return kNoAnswer;
        }
        std::printf("%.3f %.3f %.3f %.3f\n", *press, *bare, SleepMs(kPause), *floorTrip);
        std::fflush(stdout);
    }
    DestroyWindow(floor.panel);
    return 0;
}

std::optional<bench::FloorMode> ModeOf(const std::string& name) {
    if (name == "cw") return bench::FloorMode::Cw;
    if (name == "rtty") return bench::FloorMode::Rtty;
    return std::nullopt;
}

HWND HandleOf(const char* text) {
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(text, nullptr, 0)));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--panel") {
            options.panel = HandleOf(value);
        } else if (name == "--button") {
            options.button = std::atoi(value);
        } else if (name == "--logger") {
            options.logger = HandleOf(value);
        } else if (name == "--journal") {
            options.journal = value;
        } else if (name == "--mode") {
            options.mode = ModeOf(value);
        } else if (name == "--rounds") {
            options.rounds = std::atoi(value);
        } else {
            std::fprintf(stderr, "press-bench: unknown option %s\n", name.c_str());
            return kBadUsage;
        }
    }
    if (argc % 2 == 0 || options.panel == nullptr || options.logger == nullptr ||
        options.journal.empty() || !options.mode || options.rounds < 1) {
        std::fprintf(stderr, "usage: press-bench.exe --panel HWND --button ID --logger HWND "
                             "--journal PATH --mode cw|rtty [--rounds N]\n");
        return kBadUsage;
    }
    return Measure(options);
}
