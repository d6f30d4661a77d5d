// standin-check: runs beside a standin-logger.exe started with the same options, finds its
// windows as the panel does, acts on them as the panel does, and says what is wrong.
// Usage: standin-check [the logger's options]. Closes the logger at the end.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/standin-logger/DpiAwareness.h"
#include "tools/standin-logger/test/Checks.h"

namespace {

struct NamedCheck {
    const char* name;
    void (*run)(check::Context&);
};

// In this order: the Z order is looked at before the keyboard windows are shown.
constexpr NamedCheck kChecks[] = {
    {"entry bar", check::CheckEntryBar},
    {"focus pixels", check::CheckFocusPixels},
    {"RTTY windows", check::CheckRttyWindows},
    {"writelog.ini", check::CheckWritelogIni},
    {"focus moves", check::CheckFocusMoves},
    {"boxes", check::CheckBoxes},
    {"WAE window", check::CheckWaeWindow},
    {"keyboards", check::CheckKeyboards},
    {"Rttyrite copy", check::CheckRttyriteCopy},
    {"AFC", check::CheckAfc},
    {"journal", check::CheckJournal},
};

bool Report(const char* name, check::Context& context, size_t before) {
    for (size_t i = before; i < context.failures.size(); ++i) {
        std::printf("FAIL %s: %s\n", name, context.failures[i].c_str());
    }
    if (context.failures.size() == before) std::printf("ok   %s\n", name);
    return context.failures.size() == before;
}

}  // namespace

int main(int argc, char** argv) {
    // The shell reads the output: "\n", not "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    const standin::ParsedOptions parsed =
        standin::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "standin-check: %s\n", parsed.error.c_str());
        return 2;
    }
    // The logger's own coordinates: a checker of another awareness would read its windows
    // scaled on a display of more than 96 dpi.
    if (parsed.options.dpiAware) standin::DeclareDpiAware();
    check::Context context;
    context.options = parsed.options;
    check::CheckMainWindow(context);
    if (!Report("main window", context, 0) || context.main == nullptr) return 1;
    // The READY line of this logger, not one left in the file by an earlier run.
    DWORD pid = 0;
    GetWindowThreadProcessId(context.main, &pid);
    const std::string ready = "logger READY " + std::to_string(pid) + " ";
    if (!check::PollUntil([&] {
            const std::vector<std::string> lines = check::ReadJournal(context.options.journal);
            return lines.size() >= 2 && lines[1].rfind(ready, 0) == 0;
        })) {
        std::printf("FAIL start: no '%s' line in %s within 15 s\n", ready.c_str(),
                    context.options.journal.c_str());
        return 1;
    }
    for (const NamedCheck& named : kChecks) {
        const size_t before = context.failures.size();
        named.run(context);
        Report(named.name, context, before);
        if (context.entryBar == nullptr) break;  // nothing more can be reached
    }
    PostMessageA(context.main, WM_CLOSE, 0, 0);
    std::fflush(stdout);
    return context.failures.empty() ? 0 : 1;
}
