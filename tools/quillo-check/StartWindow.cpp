#include "tools/quillo-check/StartWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/quillo-check/WindowKit.h"

namespace quillo::check {
namespace {

constexpr char kClassName[] = "QuilloCheckStart";
constexpr int kIntroId = 200;
constexpr int kBeforeId = 210;
constexpr int kPortsId = 211;
constexpr int kSendLabelId = 212;
constexpr int kReadLabelId = 213;
constexpr int kProblemId = 203;

// Sizes in 96-dpi pixels.
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 318;
constexpr int kMargin = 12;

constexpr char kIntro[] =
    "QuilloCheck tries Quillo on this PC as you use it in a contest, beside a stand-in that "
    "looks to Quillo like WriteLog. It takes about a minute and never touches your own "
    "settings, contest files or log.";
constexpr char kBefore[] =
    "Before you start, close WriteLog and any Quillo you have open. While the check runs, "
    "windows open and close and the mouse moves by itself: keep your hands off the mouse and "
    "keyboard. Esc stops it.";
constexpr char kPorts[] =
    "Serial ports (you may leave these at None): to check that radio 1's frequency arrives as "
    "a CI-V frame, join two ports with a null-modem cable or a virtual pair and name them.";

struct StartState {
    PortPair given;
    std::optional<PortPair> chosen;
    HFONT font = nullptr;
    int dpi = 96;
};

// The serial ports Windows lists, in the order of their numbers.
std::vector<std::string> SerialPorts() {
    std::vector<std::string> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return ports;
    }
    for (DWORD index = 0;; ++index) {
        char name[256] = {};
        DWORD nameLength = sizeof name;
        char value[32] = {};
        DWORD valueLength = sizeof value - 1;
        DWORD type = 0;
        const LONG result = RegEnumValueA(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(value), &valueLength);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        const std::string port = PortName(value);
        if (!port.empty() && std::find(ports.begin(), ports.end(), port) == ports.end()) ports.push_back(port);
    }
    RegCloseKey(key);
    std::sort(ports.begin(), ports.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return ports;
}

void AddPortBox(HWND window, const StartState& state, int id, const std::string& given) {
    HWND box = AddChild(window, "COMBOBOX", "", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, id, state.font);
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("None"));
    for (const std::string& port : SerialPorts()) {
        SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(port.c_str()));
    }
    SetWindowTextA(box, given.empty() ? "None" : given.c_str());
}

void Layout(HWND window, int dpi) {
    const auto at = [&](int id, int x, int y, int width, int height) {
        MoveWindow(GetDlgItem(window, id), Scaled(x, dpi), Scaled(y, dpi), Scaled(width, dpi),
                   Scaled(height, dpi), TRUE);
    };
    const int width = kClientWidth - 2 * kMargin;
    at(kIntroId, kMargin, kMargin, width, 48);
    at(kBeforeId, kMargin, 66, width, 48);
    at(kPortsId, kMargin, 122, width, 48);
    at(kSendLabelId, kMargin, 180, 60, 20);
    at(kSendPortId, kMargin + 60, 176, 110, 200);
    at(kReadLabelId, kMargin + 200, 180, 60, 20);
    at(kReadPortId, kMargin + 260, 176, 110, 200);
    at(kProblemId, kMargin, 214, width, 36);
    at(IDOK, kClientWidth - kMargin - 2 * 110 - 8, kClientHeight - kMargin - 28, 110, 28);
    at(IDCANCEL, kClientWidth - kMargin - 110, kClientHeight - kMargin - 28, 110, 28);
}

void AddControls(HWND window, const StartState& state) {
    const HFONT font = state.font;
    AddChild(window, "STATIC", kIntro, SS_LEFT, kIntroId, font);
    AddChild(window, "STATIC", kBefore, SS_LEFT, kBeforeId, font);
    AddChild(window, "STATIC", kPorts, SS_LEFT, kPortsId, font);
    AddChild(window, "STATIC", "Send on:", SS_LEFT, kSendLabelId, font);
    AddPortBox(window, state, kSendPortId, state.given.send);
    AddChild(window, "STATIC", "Read on:", SS_LEFT, kReadLabelId, font);
    AddPortBox(window, state, kReadPortId, state.given.read);
    AddChild(window, "STATIC", "", SS_LEFT | SS_NOPREFIX, kProblemId, font);
    AddChild(window, "BUTTON", "&Start check", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, font);
    AddChild(window, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, font);
    Layout(window, state.dpi);
    SetFocus(GetDlgItem(window, IDOK));
}

std::string Text(HWND window, int id) {
    char text[64] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

void OnStart(HWND window, StartState& state) {
    const PortChoice choice = ChoosePorts(Text(window, kSendPortId), Text(window, kReadPortId));
    if (!choice.problem.empty()) {
        SetDlgItemTextA(window, kProblemId, choice.problem.c_str());
        return;
    }
    state.chosen = choice.ports;
    DestroyWindow(window);
}

LRESULT CALLBACK StartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<StartState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE:
        state = static_cast<StartState*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        AddControls(window, *state);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) OnStart(window, *state);
        if (LOWORD(wParam) == IDCANCEL) DestroyWindow(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

std::optional<PortPair> AskToStart(HINSTANCE instance, const PortPair& given) {
    RegisterCheckClass(instance, kClassName, StartProc);
    const int dpi = ScreenDpi();
    const UiFont font(dpi);
    StartState state{given, std::nullopt, font.Get(), dpi};
    constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND window = CreateWindowExA(0, kClassName, kStartTitle, kStyle | WS_VISIBLE,
                                  work.left + (work.right - work.left - width) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, width, height,
                                  nullptr, nullptr, instance, &state);
    RunUntilClosed(window);
    return state.chosen;
}

}  // namespace quillo::check
