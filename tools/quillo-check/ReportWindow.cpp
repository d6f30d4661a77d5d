#include "tools/quillo-check/ReportWindow.h"

#include <commdlg.h>

#include <fstream>

#include "tools/quillo-check/WindowKit.h"

namespace quillo::check {
namespace {

constexpr char kClassName[] = "QuilloCheckReport";
constexpr int kTextId = 100;
constexpr int kSaveId = 101;
constexpr int kCloseId = IDCANCEL;

// Sizes in 96-dpi pixels; the window is made at the display's scale.
constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int kMargin = 10;
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 28;

struct ReportState {
    const std::string* text;
    HFONT font;
    int dpi;
};

void Layout(HWND window, const ReportState& state) {
    RECT client{};
    GetClientRect(window, &client);
    const int margin = Scaled(kMargin, state.dpi);
    const int buttonWidth = Scaled(kButtonWidth, state.dpi);
    const int buttonHeight = Scaled(kButtonHeight, state.dpi);
    const int buttonTop = client.bottom - margin - buttonHeight;
    MoveWindow(GetDlgItem(window, kTextId), margin, margin, client.right - 2 * margin,
               buttonTop - 2 * margin, TRUE);
    MoveWindow(GetDlgItem(window, kCloseId), client.right - margin - buttonWidth, buttonTop,
               buttonWidth, buttonHeight, TRUE);
    MoveWindow(GetDlgItem(window, kSaveId), client.right - 2 * (margin + buttonWidth), buttonTop,
               buttonWidth, buttonHeight, TRUE);
}

void AddControls(HWND window, const ReportState& state) {
    AddChild(window, "EDIT", *state.text,
             WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kTextId, state.font);
    AddChild(window, "BUTTON", "&Save report...", BS_PUSHBUTTON | WS_TABSTOP, kSaveId, state.font);
    AddChild(window, "BUTTON", "Close", BS_DEFPUSHBUTTON | WS_TABSTOP, kCloseId, state.font);
    Layout(window, state);
    SetFocus(GetDlgItem(window, kCloseId));
}

void OnSave(HWND window, const ReportState& state) {
    char path[MAX_PATH] = "QuilloCheck report.txt";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFilter = "Text files (*.txt)\0*.txt\0All files\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrDefExt = "txt";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameA(&dialog)) return;
    if (!SaveReport(path, *state.text)) {
        MessageBoxA(window, (std::string("The report could not be written to ") + path + ".").c_str(),
                    kReportTitle, MB_OK | MB_ICONWARNING);
    }
}

LRESULT CALLBACK ReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<ReportState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE: {
        state = static_cast<ReportState*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        AddControls(window, *state);
        return 0;
    }
    case WM_SIZE:
        if (state != nullptr) Layout(window, *state);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kSaveId) OnSave(window, *state);
        if (LOWORD(wParam) == kCloseId) DestroyWindow(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

bool SaveReport(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

void ShowReport(HINSTANCE instance, const std::string& text) {
    RegisterCheckClass(instance, kClassName, ReportProc);
    const int dpi = ScreenDpi();
    const UiFont font(dpi);
    ReportState state{&text, font.Get(), dpi};
    HWND window = CreateWindowExA(0, kClassName, kReportTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  CW_USEDEFAULT, CW_USEDEFAULT, Scaled(kWidth, dpi),
                                  Scaled(kHeight, dpi), nullptr, nullptr, instance, &state);
    RunUntilClosed(window);
}

}  // namespace quillo::check
