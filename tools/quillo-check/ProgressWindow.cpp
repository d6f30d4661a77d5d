#include "tools/quillo-check/ProgressWindow.h"

#include "tools/quillo-check/Pause.h"

namespace quillo::check {
namespace {

constexpr char kClassName[] = "QuilloCheckProgress";
constexpr int kStepId = 100;
constexpr int kHandsOffId = 101;
constexpr int kStopHintId = 102;
constexpr int kStopId = 103;

// Sizes in 96-dpi pixels.
constexpr int kClientWidth = 520;
constexpr int kClientHeight = 144;
constexpr int kMargin = 10;
constexpr int kLineHeight = 20;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 26;

constexpr char kHandsOff[] = "Keep your hands off the mouse and keyboard: the check moves them.";
constexpr char kEscStops[] = "Press Esc to stop the check; nothing of it stays behind.";
constexpr char kStopStops[] = "Click Stop to end the check; nothing of it stays behind.";

LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool stop = (message == WM_COMMAND && LOWORD(wParam) == kStopId) || message == WM_CLOSE;
    if (stop) {
        // The check's wait sees it and ends the run; the window goes with the run.
        PostThreadMessageA(GetCurrentThreadId(), kStopMessage, 0, 0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Place(HWND window, int dpi) {
    RECT frame{0, 0, Scaled(kClientWidth, dpi), Scaled(kClientHeight, dpi)};
    AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU, FALSE, 0);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int margin = Scaled(kMargin, dpi);
    SetWindowPos(window, nullptr, work.right - width - margin, work.bottom - height - margin,
                 width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Layout(HWND window, int dpi) {
    const int margin = Scaled(kMargin, dpi);
    const int line = Scaled(kLineHeight, dpi);
    const int width = Scaled(kClientWidth, dpi) - 2 * margin;
    // The step's words may take two lines.
    MoveWindow(GetDlgItem(window, kStepId), margin, margin, width, 2 * line, TRUE);
    MoveWindow(GetDlgItem(window, kHandsOffId), margin, margin + 2 * line + margin / 2, width, line, TRUE);
    MoveWindow(GetDlgItem(window, kStopHintId), margin, margin + 3 * line + margin / 2, width, line, TRUE);
    const int buttonWidth = Scaled(kButtonWidth, dpi);
    const int buttonHeight = Scaled(kButtonHeight, dpi);
    MoveWindow(GetDlgItem(window, kStopId), margin + width - buttonWidth,
               Scaled(kClientHeight, dpi) - margin - buttonHeight, buttonWidth, buttonHeight, TRUE);
}

}  // namespace

ProgressWindow::ProgressWindow(HINSTANCE instance) : dpi_(ScreenDpi()), font_(dpi_) {
    RegisterCheckClass(instance, kClassName, ProgressProc);
    window_ = CreateWindowExA(0, kClassName, kProgressTitle, WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0,
                              nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr) return;
    // Esc from wherever the check's clicks left the keyboard; the check itself never types it.
    const bool escTaken = RegisterHotKey(window_, kStopHotkey, MOD_NOREPEAT, VK_ESCAPE) ||
                          RegisterHotKey(window_, kStopHotkey, 0, VK_ESCAPE);
    AddChild(window_, "STATIC", "Starting the check...", SS_LEFT | SS_NOPREFIX, kStepId, font_.Get());
    AddChild(window_, "STATIC", kHandsOff, SS_LEFT, kHandsOffId, font_.Get());
    AddChild(window_, "STATIC", escTaken ? kEscStops : kStopStops, SS_LEFT, kStopHintId, font_.Get());
    AddChild(window_, "BUTTON", "Stop", BS_PUSHBUTTON, kStopId, font_.Get());
    Layout(window_, dpi_);
    Place(window_, dpi_);
    ShowWindow(window_, SW_SHOW);
    UpdateWindow(window_);
}

ProgressWindow::~ProgressWindow() {
    if (window_ == nullptr) return;
    UnregisterHotKey(window_, kStopHotkey);
    DestroyWindow(window_);
}

void ProgressWindow::Show(int step, int steps, const std::string& what) {
    if (window_ == nullptr) return;
    const std::string text =
        "Step " + std::to_string(step) + " of " + std::to_string(steps) + ": " + what;
    SetDlgItemTextA(window_, kStepId, text.c_str());
    UpdateWindow(window_);
}

}  // namespace quillo::check
