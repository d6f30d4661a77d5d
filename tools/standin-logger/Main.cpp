// standin-logger: what the demo and the end-to-end tests run instead of the WriteLog
// logger. See README.md beside this file for its options and its journal.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tools/standin-logger/Boxes.h"
#include "tools/standin-logger/DpiAwareness.h"
#include "tools/standin-logger/EntryBar.h"
#include "tools/standin-logger/Keyboards.h"
#include "tools/standin-logger/MainWindow.h"
#include "tools/standin-logger/Options.h"
#include "tools/standin-logger/RttyWindows.h"
#include "tools/standin-logger/StandIn.h"
#include "tools/standin-logger/StartedByCheck.h"
#include "tools/standin-logger/TuningWindows.h"
#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/WritelogIni.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kCannotStart = 3;
constexpr int kNotStartedByCheck = 4;

// Started from a shell (Wine, a console) the text goes to its output; else a box says it.
void Say(DWORD stream, const std::string& text) {
    const HANDLE handle = GetStdHandle(stream);
    DWORD written = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
        return;
    }
    MessageBoxA(nullptr, text.c_str(), "standin-logger", MB_OK);
}

int Fail(int code, const std::string& problem) {
    Say(STD_ERROR_HANDLE, "standin-logger: " + problem + "\n");
    return code;
}

int Run(HINSTANCE instance, const standin::Options& options) {
    standin::StandIn standIn;
    standIn.instance = instance;
    standIn.options = options;
    if (!standIn.journal.Open(options.journal)) {
        return Fail(kCannotStart, "cannot write the journal '" + options.journal + "'");
    }
    standin::CreateMainWindow(standIn);
    standin::CreateCwKeyboard(standIn);
    standin::CreateTuningWindows(standIn);
    standin::CreateRttyWindows(standIn);
    if (options.wae) standin::OpenWaeWindow(standIn);
    standin::SetFocusRadio(standIn, options.focus);
    const std::string iniProblem =
        options.writelogIni ? standin::WriteWritelogIni(standIn) : std::string();
    if (!iniProblem.empty()) {
        standin::UnwatchAll(standIn);
        return Fail(kCannotStart, iniProblem);
    }
    standIn.journal.WriteDpiAwareness(standin::DpiAwarenessName(), standin::ScreenDpi());
    standIn.journal.WriteReady();

    // No TranslateMessage: the journal shows the keys that were sent, not characters
    // made from them.
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    // The windows go with the process: under Wine without a window manager, destroying
    // each captioned one would take 2 s.
    standin::UnwatchAll(standIn);
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before anything else, whatever the command line holds: no window, no journal.
    if (!standin::StartedByCheck()) {
        MessageBoxA(nullptr, standin::kNotAloneText, standin::kNotAloneTitle,
                    MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
        return kNotStartedByCheck;
    }
    const std::vector<std::string> args(__argv + (__argc > 0 ? 1 : 0), __argv + __argc);
    const standin::ParsedOptions parsed = standin::ParseOptions(args);
    if (!parsed.error.empty()) {
        return Fail(kBadUsage, parsed.error + " (standin-logger --help lists the options)");
    }
    if (parsed.help) {
        Say(STD_OUTPUT_HANDLE, standin::Usage());
        return 0;
    }
    // Before the first window: a window keeps the awareness it was made with.
    if (parsed.options.dpiAware) standin::DeclareDpiAware();
    return Run(instance, parsed.options);
}
