#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

LRESULT CALLBACK HolderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        FitChild(window);
        return 0;
    }
    return DefaultProc(window, message, wParam, lParam);
}

void RegisterSharedClasses(HINSTANCE instance) {
    RegisterWindowClass(instance, kPanelClass, PanelProc);
    RegisterWindowClass(instance, kHolderClass, HolderProc);
}

}  // namespace

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProc(window, message, wParam, lParam);
}

StandIn* StateOf(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    return reinterpret_cast<StandIn*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

bool IsMenuKey(UINT message, WPARAM wParam) {
    const bool altKey = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP ||
                        message == WM_SYSCHAR || message == WM_SYSDEADCHAR;
    return altKey && wParam != VK_F4;
}

LRESULT DefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsMenuKey(message, wParam)) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure) {
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(instance, name, &windowClass)) return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

HWND CreateTopLevel(StandIn& standIn, const char* className, const char* title, DWORD style,
                    Bounds bounds, HWND owner, HMENU menu) {
    RegisterSharedClasses(standIn.instance);
    return CreateWindowExA(0, className, title, style | WS_CLIPCHILDREN, bounds.x, bounds.y,
                           bounds.width, bounds.height, owner, menu, standIn.instance, &standIn);
}

HWND CreateChild(StandIn& standIn, HWND parent, const char* className, const char* text,
                 DWORD style, int id, Bounds bounds) {
    RegisterSharedClasses(standIn.instance);
    const HWND child = CreateWindowExA(0, className, text, style | WS_CHILD | WS_VISIBLE, bounds.x,
                                       bounds.y, bounds.width, bounds.height, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       standIn.instance, &standIn);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return child;
}

HWND CreatePopup(StandIn& standIn, const char* className, const char* title, Bounds bounds,
                 HWND owner, const std::function<void(HWND popup)>& addControls) {
    const HWND popup = CreateTopLevel(standIn, className, "", WS_POPUP | WS_BORDER, bounds, owner);
    RECT client;
    GetClientRect(popup, &client);
    CreateChild(standIn, popup, "STATIC", title, SS_LEFT | SS_CENTERIMAGE | SS_SUNKEN, -1,
                {0, 0, client.right, kPopupTitleHeight});
    addControls(popup);
    SetWindowTextA(popup, title);
    return popup;
}

void FitChild(HWND holder) {
    RECT client;
    GetClientRect(holder, &client);
    if (HWND child = GetWindow(holder, GW_CHILD)) {
        MoveWindow(child, 0, 0, client.right, client.bottom, TRUE);
    }
}

void ShowQuietly(HWND window) { ShowWindow(window, SW_SHOWNA); }

}  // namespace standin
