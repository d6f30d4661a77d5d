// Window services (user32), named after the calls the behaviour is written in.
// Text is read through caller-sized buffers, as Win32 does, so every read is bounded.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace quillo {

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Top-level windows, topmost first; the visitor returns false to stop.
    virtual void EnumWindows(const std::function<bool(WindowHandle)>& visit) = 0;
    // Copies at most size - 1 characters and a terminating NUL; returns the count copied.
    virtual int GetWindowTextA(WindowHandle window, char* buffer, int size) = 0;
    virtual int GetClassNameA(WindowHandle window, char* buffer, int size) = 0;
    virtual bool SetWindowTextA(WindowHandle window, const std::string& text) = 0;
    virtual WindowHandle GetDlgItem(WindowHandle parent, int controlId) = 0;
    virtual unsigned GetDlgItemTextA(WindowHandle parent, int controlId, char* buffer,
                                     int size) = 0;

    virtual bool PostMessageA(WindowHandle window, MessageId message, WParam wParam,
                              LParam lParam) = 0;
    virtual LResult SendMessageA(WindowHandle window, MessageId message, WParam wParam,
                                 LParam lParam) = 0;

    virtual bool SetForegroundWindow(WindowHandle window) = 0;
    virtual WindowHandle GetForegroundWindow() = 0;
    virtual bool ShowWindow(WindowHandle window, int command) = 0;
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    virtual bool IsIconic(WindowHandle window) = 0;
    virtual bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                              int width, int height, std::uint32_t flags) = 0;
    virtual bool MoveWindow(WindowHandle window, int x, int y, int width, int height,
                            bool repaint) = 0;
    virtual bool GetWindowRect(WindowHandle window, Rect* rect) = 0;
    virtual bool GetClientRect(WindowHandle window, Rect* rect) = 0;
    // Marks `area` of the client area (all of it when null) for repainting.
    virtual bool InvalidateRect(WindowHandle window, const Rect* area, bool erase) = 0;
    virtual bool UpdateWindow(WindowHandle window) = 0;
    // The whole window, with RDW_ flags.
    virtual bool RedrawWindow(WindowHandle window, std::uint32_t flags) = 0;
    virtual bool EnableWindow(WindowHandle window, bool enable) = 0;
    virtual bool IsWindowEnabled(WindowHandle window) = 0;
    virtual WindowHandle SetFocus(WindowHandle window) = 0;
    virtual bool ScreenToClient(WindowHandle window, Point* point) = 0;
    virtual int GetSystemMetrics(int index) = 0;

    // Display scale. A window's dpi: its monitor's for a program that is per-monitor
    // aware, 96 for one that is not. The system's: the primary monitor's at sign-in.
    virtual unsigned GetDpiForWindow(WindowHandle window) = 0;
    virtual unsigned GetDpiForSystem() = 0;
    // Positions, sizes and metrics come in the coordinates of the calling thread's DPI
    // awareness. Both give 0 where Windows has no such contexts (before Windows 10 1607);
    // setting one then changes nothing.
    virtual DpiAwarenessContext SetThreadDpiAwarenessContext(DpiAwarenessContext context) = 0;
    virtual DpiAwarenessContext GetWindowDpiAwarenessContext(WindowHandle window) = 0;
    // A point inside `window` between the coordinates its own program sees it in and the
    // screen's physical pixels, whatever the caller's awareness (before Windows 8.1 the
    // backend uses Vista's LogicalToPhysicalPoint and PhysicalToLogicalPoint, which only a
    // DPI-aware caller may use); false (the point unchanged) when it cannot.
    virtual bool LogicalToPhysicalPointForPerMonitorDPI(WindowHandle window, Point* point) = 0;
    virtual bool PhysicalToLogicalPointForPerMonitorDPI(WindowHandle window, Point* point) = 0;

    // The id of the process that made `window`; 0 when there is no such window.
    virtual std::uint32_t GetWindowThreadProcessId(WindowHandle window) = 0;

    // Monitors, each with a scale of its own, in the screen's coordinates as the thread
    // sees them. MonitorFromRect: the one holding most of the rectangle; for a rectangle
    // on none, the nearest (kMonitorDefaultToNearest) or none (kMonitorDefaultToNull).
    virtual MonitorHandle MonitorFromRect(const Rect& rect, std::uint32_t flags) = 0;
    // Its rectangle and its work area (the rectangle less the taskbar).
    virtual bool GetMonitorInfoA(MonitorHandle monitor, Rect* rect, Rect* workArea) = 0;
    // Its scale; the system's where Windows has one for every monitor (before 8.1).
    virtual unsigned GetDpiForMonitor(MonitorHandle monitor) = 0;
    // The window rectangle around client rectangle `rect` for `window`'s styles at `dpi`;
    // false where Windows lacks the call (before 10 1607).
    virtual bool AdjustWindowRectExForDpi(WindowHandle window, Rect* rect, unsigned dpi) = 0;

    // The integrity level of the process that owns `window`; nothing when that process
    // or its token cannot be read (a process of higher rights may refuse even that).
    virtual std::optional<IntegrityLevel> IntegrityLevelOfWindowProcess(WindowHandle window) = 0;

    // The mouse pointer: where it is on the screen, and its shape.
    virtual bool GetCursorPos(Point* point) = 0;
    // LoadCursor(NULL, id): one of the system's cursors (IDC_ ordinals).
    virtual CursorHandle LoadSystemCursor(int id) = 0;
    virtual CursorHandle SetCursor(CursorHandle cursor) = 0;

    // A child control of a dialog: push button, owner-drawn button, edit, static,
    // combo box or list box, by its window class name ("BUTTON", "EDIT", ...).
    virtual WindowHandle CreateControl(const std::string& className, const std::string& text,
                                       std::uint32_t style, const Rect& rect,
                                       WindowHandle parent, int controlId) = 0;
    virtual bool DestroyWindow(WindowHandle window) = 0;

    virtual bool SetTimer(WindowHandle window, std::uintptr_t timerId, unsigned period) = 0;
    virtual bool KillTimer(WindowHandle window, std::uintptr_t timerId) = 0;

    virtual MenuHandle GetSystemMenu(WindowHandle window, bool revert) = 0;
    virtual bool AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t itemId,
                             const std::string& text) = 0;
    virtual bool InsertMenuA(MenuHandle menu, unsigned position, std::uint32_t flags,
                             std::uintptr_t itemId, const std::string& text) = 0;

    // String table and icon of the program's own resources.
    // A chord of the whole desktop for this window: WM_HOTKEY with `id` when it is typed.
    // False when another program holds the chord.
    virtual bool RegisterHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                                std::uint32_t virtualKey) = 0;
    virtual bool UnregisterHotKey(WindowHandle window, int id) = 0;

    // A tooltip window owned by `owner`; each control added to it shows its text when
    // the pointer rests on it. It goes with its owner.
    virtual WindowHandle CreateToolTip(WindowHandle owner) = 0;
    virtual bool AddToolTip(WindowHandle toolTip, WindowHandle control,
                            const std::string& text) = 0;

    virtual int LoadStringA(unsigned id, char* buffer, int size) = 0;
    virtual IconHandle LoadIcon(unsigned id) = 0;
};

}  // namespace quillo
