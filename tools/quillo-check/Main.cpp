// QuilloCheck.exe: run before a contest, beside Quillo.exe and standin-logger.exe. It
// starts a copy of the panel beside the stand-in logger in a folder of its own, drives
// both as an operator does and reports each step.
//   QuilloCheck.exe                  asks to start (offering a pair of serial ports), shows
//                                    its progress (Esc stops it), then the report
//   QuilloCheck.exe --report FILE    writes the report to FILE and shows nothing (for scripts)
//   QuilloCheck.exe --ports COM7 COM8
//                                    also checks the CI-V frames through two serial ports
//                                    joined by a null-modem cable or a virtual pair
// Exit code: 0 every check passed, 1 one failed, 2 it did not run, 3 the operator stopped it.
#include <windows.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/quillo-check/PortChoice.h"
#include "tools/quillo-check/ProgressWindow.h"
#include "tools/quillo-check/ReadPcFacts.h"
#include "tools/quillo-check/ReportWindow.h"
#include "tools/quillo-check/StartWindow.h"
#include "tools/quillo-check/Steps.h"
#include "tools/standin-logger/DpiAwareness.h"

namespace {

using namespace quillo::check;

std::filesystem::path ProgramFolder() {
    char path[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(std::string(path, length)).parent_path();
}

std::string Now() {
    char text[32] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    return text;
}

// A bad command line is told where the script that gave it can read it, else in a box.
int BadUsage(const std::string& problem) {
    const std::string text = "QuilloCheck: " + problem +
                             "\nusage: QuilloCheck.exe [--report FILE] [--ports COMa COMb]\n";
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error == nullptr || error == INVALID_HANDLE_VALUE ||
        !WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        MessageBoxA(nullptr, text.c_str(), "QuilloCheck", MB_OK | MB_ICONWARNING);
    }
    return kExitRefused;
}

// The run, with the progress window standing for its time when the operator watches.
Outcome RunWatched(HINSTANCE instance, const std::filesystem::path& home, const PortPair& ports,
                   bool watched) {
    std::optional<ProgressWindow> progress;
    if (watched) progress.emplace(instance);
    return RunChecks(home, ports, [&](int step, int steps, const std::string& what) {
        if (progress) progress->Show(step, steps, what);
    });
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before any window: window rectangles, the screen and SendInput then all speak the
    // display's own pixels, whatever its scale.
    standin::DeclareDpiAware();
    std::string reportFile;
    PortPair ports;
    for (int i = 1; i < __argc; ++i) {
        const std::string argument = __argv[i];
        if (argument == "--report" && i + 1 < __argc) {
            reportFile = __argv[++i];
        } else if (argument == "--ports" && i + 2 < __argc) {
            const PortChoice choice = ChoosePorts(__argv[i + 1], __argv[i + 2]);
            i += 2;
            if (!choice.problem.empty() || choice.ports.send.empty()) {
                return BadUsage("--ports takes two different ports, as COM7 COM8");
            }
            ports = choice.ports;
        } else {
            return BadUsage("unknown argument '" + argument + "'");
        }
    }

    const bool watched = reportFile.empty();
    if (watched) {
        const std::optional<PortPair> chosen = AskToStart(instance, ports);
        if (!chosen) return kExitStopped;
        ports = *chosen;
    }
    const std::filesystem::path home = ProgramFolder();
    const Outcome outcome = RunWatched(instance, home, ports, watched);
    if (outcome.stopped) return kExitStopped;

    ReportHeader header{(home / "Quillo.exe").string(), Now(), ReadPcFacts(home / "Quillo.exe"),
                        !ports.send.empty()};
    header.facts.loggerAwareness = outcome.loggerAwareness;
    const std::string text = outcome.refusal.empty() ? ReportText(header, outcome.results)
                                                     : RefusalText(header, outcome.refusal);
    const int code = outcome.refusal.empty() ? ExitCode(outcome.results) : kExitRefused;
    if (watched) {
        ShowReport(instance, text);
    } else if (!SaveReport(reportFile, text)) {
        return BadUsage("cannot write the report to '" + reportFile + "'");
    }
    return code;
}
