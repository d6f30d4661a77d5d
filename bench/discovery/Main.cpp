// discovery-bench: what the panel's discovery pass costs among many windows, set against
// the floor of one bare enumeration that reads every title, and what a refresh of the
// active radio costs beyond its fixed pause. Run it beside the stand-in logger and
// another copy in --host-windows mode; bench-discovery.sh does all of that.
// Usage: discovery-bench.exe [--rounds N] [--port-a COMn:] [--port-b COMn:]
//        discovery-bench.exe --host-windows N
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "ExtraWindows.h"
#include "Timing.h"
#include "engine/ActiveRadio.h"
#include "engine/Discovery.h"
#include "engine/Ports.h"
// Brings <windows.h>, after the platform's interfaces that it must not rename.
#include "platform/win32/Win32Platform.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kNoLogger = 1;
constexpr int kNoPort = 3;
// Titles are read through 128 characters, as the discovery pass reads them.
constexpr int kTitleBuffer = 128;
constexpr unsigned kForegroundPause = 50;

struct BenchOptions {
    int rounds = 30;
    std::string portA;
    std::string portB;
};

// Every top-level window with its title read: the least any search by title must do.
int ReadEveryTitle() {
    int count = 0;
    EnumWindows(
        [](HWND window, LPARAM counter) {
            char title[kTitleBuffer];
            GetWindowTextA(window, title, sizeof title);
            ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Where the window stands in the z order, counting from 1 at the top.
int ZOrderPlace(HWND target) {
    int place = 0;
    for (HWND window = GetTopWindow(nullptr); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        ++place;
        if (window == target) return place;
    }
    return 0;
}

quillo::SerialHandle OpenPort(const quillo::Platform& platform, const std::string& name) {
    const std::optional<std::string> path = quillo::SerialDevicePath(name);
    return path ? platform.serial.CreateFileA(*path) : quillo::kInvalidSerial;
}

const char* PortName(const std::string& name) { return name.empty() ? "(none)" : name.c_str(); }

// A window that stands in for the panel: the refresh writes its title. Bottom left,
// clear of the logger's entry windows.
HWND CreatePanelStandIn(HINSTANCE instance) {
    return CreateWindowExA(WS_EX_TOPMOST, "STATIC", "Quillo bench panel",
                           WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 900, 300, 60, nullptr,
                           nullptr, instance, nullptr);
}

int Measure(const BenchOptions& options) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const quillo::win32::Win32Platform win32(instance);
    const quillo::Platform& platform = win32.Get();
    const HWND panel = CreatePanelStandIn(instance);

    quillo::LoggerWindows logger;
    quillo::FindLoggerWindows(platform, logger, quillo::kScanEverything, {});
    if (logger.mainWindow == 0 || logger.entryBar == 0) {
        std::fprintf(stderr, "discovery-bench: no logger with an entry bar is running\n");
        return kNoLogger;
    }
    const int windows = ReadEveryTitle();
    const int place = ZOrderPlace(reinterpret_cast<HWND>(logger.mainWindow));

    const std::vector<double> search = bench::MedianMicroseconds(
        {[] { ReadEveryTitle(); },
         [&] { quillo::FindLoggerWindows(platform, logger, quillo::kScanEverything, {}); }},
        options.rounds);

    quillo::RadioPorts ports;
    ports.portA = OpenPort(platform, options.portA);
    ports.portB = OpenPort(platform, options.portB);
    if ((!options.portA.empty() && ports.portA == quillo::kInvalidSerial) ||
        (!options.portB.empty() && ports.portB == quillo::kInvalidSerial)) {
        std::fprintf(stderr, "discovery-bench: port A or B would not open\n");
        quillo::ClosePorts(platform, ports);
        return kNoPort;
    }
    int mode = quillo::kModeRtty;
    int radio = 0;
    const quillo::ActiveRadioTarget target{reinterpret_cast<quillo::WindowHandle>(panel), &mode};
    const std::vector<double> refresh = bench::MedianMicroseconds(
        {[] { Sleep(kForegroundPause); },
         [&] { radio = quillo::UpdateActiveRadio(platform, logger, ports, target); }},
        options.rounds);
    quillo::ClosePorts(platform, ports);
    char title[kTitleBuffer] = "";
    GetWindowTextA(panel, title, sizeof title);

    std::printf("discovery-bench: %d top-level windows, the logger's main window %d from the "
                "top; medians of %d rounds\n",
                windows, place, options.rounds);
    std::printf("  %-58s %9.3f ms\n", "EnumWindows + GetWindowTextA over every window (floor)",
                search[0] / 1000);
    std::printf("  %-58s %9.3f ms\n", "FindLoggerWindows, scan mode -1", search[1] / 1000);
    std::printf("  %-58s %9.2f\n", "ratio", search[1] / search[0]);
    std::printf("  %-58s %9.3f ms\n", "UpdateActiveRadio", refresh[1] / 1000);
    std::printf("  %-58s %9.3f ms\n", "Sleep(50) alone", refresh[0] / 1000);
    std::printf("  %-58s %9.3f ms\n", "UpdateActiveRadio beyond its 50 ms pause",
                refresh[1] / 1000 - kForegroundPause);
    std::printf("  %-58s %9.3f ms\n", "UpdateActiveRadio beyond a measured Sleep(50)",
                (refresh[1] - refresh[0]) / 1000);
    std::printf("  active radio %d, panel title '%s', frames to port A %s and port B %s\n",
                radio, title, PortName(options.portA), PortName(options.portB));
    DestroyWindow(panel);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--host-windows") return bench::HostExtraWindows(std::atoi(value.c_str()));
        if (name == "--rounds") {
            options.rounds = std::atoi(value.c_str());
        } else if (name == "--port-a") {
            options.portA = value;
        } else if (name == "--port-b") {
            options.portB = value;
        } else {
            std::fprintf(stderr, "discovery-bench: unknown option %s\n", name.c_str());
            return kBadUsage;
        }
    }
    if (argc % 2 == 0 || options.rounds < 1) {
        std::fprintf(stderr, "usage: discovery-bench.exe [--rounds N] [--port-a COMn:] "
                             "[--port-b COMn:] | --host-windows N\n");
        return kBadUsage;
    }
    return Measure(options);
}
