// QuilloCheck.exe: run before a contest, beside Quillo.exe and standin-logger.exe. It
// starts a copy of the panel beside the stand-in logger in a folder of its own, drives
// both as an operator does and reports each step.
//   QuilloCheck.exe                  shows the report in a window
//   QuilloCheck.exe --report FILE    writes it to FILE and shows nothing (for scripts)
//   QuilloCheck.exe --ports COM7 COM8
//                                    also checks the CI-V frames through two serial ports
//                                    joined by a null-modem cable or a virtual pair
// Exit code: 0 every check passed, 1 one failed, 2 it did not run.
#include <windows.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <string>

#include "tools/quillo-check/ReportWindow.h"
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

// "com7", "COM7" or "COM7:" as "COM7"; "" for anything else.
std::string PortName(std::string text) {
    if (!text.empty() && text.back() == ':') text.pop_back();
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool numbered = text.size() > 3 && text.size() <= 6 && text.rfind("COM", 0) == 0 &&
                          text.find_first_not_of("0123456789", 3) == std::string::npos;
    return numbered ? text : std::string();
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
            ports = {PortName(__argv[i + 1]), PortName(__argv[i + 2])};
            i += 2;
            if (ports.send.empty() || ports.read.empty() || ports.send == ports.read) {
                return BadUsage("--ports takes two different ports, as COM7 COM8");
            }
        } else {
            return BadUsage("unknown argument '" + argument + "'");
        }
    }

    const std::filesystem::path home = ProgramFolder();
    const Outcome outcome = RunChecks(home, ports);
    const ReportHeader header{(home / "Quillo.exe").string(), Now()};
    const std::string text = outcome.refusal.empty() ? ReportText(header, outcome.results)
                                                     : RefusalText(header, outcome.refusal);
    const int code = outcome.refusal.empty() ? ExitCode(outcome.results) : kExitRefused;
    if (reportFile.empty()) {
        ShowReport(instance, text);
    } else if (!SaveReport(reportFile, text)) {
        return BadUsage("cannot write the report to '" + reportFile + "'");
    }
    return code;
}
