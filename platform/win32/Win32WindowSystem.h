// Window services over user32, for the windows of this program's module.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

// Not final: a test-only panel (tests/e2e/faulty) overrides two of its calls.
class Win32WindowSystem : public WindowSystem {
public:
    // `module` holds the string table and icons, and owns the controls this creates.
    explicit Win32WindowSystem(HINSTANCE module) : module_(module) {}

    HINSTANCE Module() const { return module_; }

    void EnumWindows(const std::function<bool(WindowHandle)>& visit) override;
    int GetWindowTextA(WindowHandle window, char* buffer, int size) override;
    int GetClassNameA(WindowHandle window, char* buffer, int size) override;
    bool SetWindowTextA(WindowHandle window, const std::string& text) override;
    WindowHandle GetDlgItem(WindowHandle parent, int controlId) override;
    unsigned GetDlgItemTextA(WindowHandle parent, int controlId, char* buffer,
                             int size) override;

    bool PostMessageA(WindowHandle window, MessageId message, WParam wParam,
                      LParam lParam) override;
    LResult SendMessageA(WindowHandle window, MessageId message, WParam wParam,
                         LParam lParam) override;

    bool SetForegroundWindow(WindowHandle window) override;
    WindowHandle GetForegroundWindow() override;
    bool ShowWindow(WindowHandle window, int command) override;
    bool IsWindowVisible(WindowHandle window) override;
    bool IsIconic(WindowHandle window) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                      int height, std::uint32_t flags) override;
    bool MoveWindow(WindowHandle window, int x, int y, int width, int height,
                    bool repaint) override;
    bool GetWindowRect(WindowHandle window, Rect* rect) override;
    bool GetClientRect(WindowHandle window, Rect* rect) override;
    bool InvalidateRect(WindowHandle window, const Rect* area, bool erase) override;
    bool UpdateWindow(WindowHandle window) override;
    bool RedrawWindow(WindowHandle window, std::uint32_t flags) override;
    bool EnableWindow(WindowHandle window, bool enable) override;
    bool IsWindowEnabled(WindowHandle window) override;
    WindowHandle SetFocus(WindowHandle window) override;
    bool ScreenToClient(WindowHandle window, Point* point) override;
    int GetSystemMetrics(int index) override;
    unsigned GetDpiForWindow(WindowHandle window) override;
    unsigned GetDpiForSystem() override;
    DpiAwarenessContext SetThreadDpiAwarenessContext(DpiAwarenessContext context) override;
    DpiAwarenessContext GetWindowDpiAwarenessContext(WindowHandle window) override;
    bool LogicalToPhysicalPointForPerMonitorDPI(WindowHandle window, Point* point) override;
    // Monitors (Win32Monitors.cpp).
    MonitorHandle MonitorFromRect(const Rect& rect, std::uint32_t flags) override;
    bool GetMonitorInfoA(MonitorHandle monitor, Rect* rect, Rect* workArea) override;
    unsigned GetDpiForMonitor(MonitorHandle monitor) override;
    bool AdjustWindowRectExForDpi(WindowHandle window, Rect* rect, unsigned dpi) override;
    bool PhysicalToLogicalPointForPerMonitorDPI(WindowHandle window, Point* point) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window) override;

    std::optional<IntegrityLevel> IntegrityLevelOfWindowProcess(WindowHandle window) override;
    bool GetCursorPos(Point* point) override;
    CursorHandle LoadSystemCursor(int id) override;
    CursorHandle SetCursor(CursorHandle cursor) override;

    WindowHandle CreateControl(const std::string& className, const std::string& text,
                               std::uint32_t style, const Rect& rect, WindowHandle parent,
                               int controlId) override;
    bool DestroyWindow(WindowHandle window) override;

    bool SetTimer(WindowHandle window, std::uintptr_t timerId, unsigned period) override;
    bool KillTimer(WindowHandle window, std::uintptr_t timerId) override;

    MenuHandle GetSystemMenu(WindowHandle window, bool revert) override;
    bool AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t itemId,
                     const std::string& text) override;
    bool InsertMenuA(MenuHandle menu, unsigned position, std::uint32_t flags,
                     std::uintptr_t itemId, const std::string& text) override;

    bool RegisterHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                        std::uint32_t virtualKey) override;
    bool UnregisterHotKey(WindowHandle window, int id) override;
    WindowHandle CreateToolTip(WindowHandle owner) override;
    bool AddToolTip(WindowHandle toolTip, WindowHandle control, const std::string& text) override;
    int LoadStringA(unsigned id, char* buffer, int size) override;
    IconHandle LoadIcon(unsigned id) override;

private:
    HINSTANCE module_;
};

}  // namespace quillo::win32
