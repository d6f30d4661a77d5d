// Windows of the simulated desktop: titles, classes, control ids, parents, z order,
// visibility, rectangles, menus and timers. Messages to a window with a procedure are
// delivered to it; every other message is only journalled and kept on the window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Win32Constants.h"
#include "platform/WindowSystem.h"
#include "platform/sim/ForegroundLock.h"
#include "platform/sim/Journal.h"
#include "platform/sim/SimMonitors.h"

namespace quillo::sim {

struct ReceivedMessage {
    MessageId message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    bool posted = false;
};

struct MenuItem {
    std::uint32_t flags = 0;
    std::uintptr_t id = 0;
    std::string text;
};

using WindowProcedure = std::function<LResult(MessageId, WParam, LParam)>;

struct SimWindow {
    WindowHandle handle = 0;
    std::string name;  // how the journal names the window
    std::string text;  // title, or a control's text
    std::string className;
    int controlId = 0;
    WindowHandle parent = 0;
    std::uint32_t style = 0;
    bool visible = true;
    bool iconic = false;
    bool topmost = false;
    Rect rect;         // screen coordinates; for a child, relative to its parent's client area
    // The DPI awareness of the program that made a top-level window; 0: the program under
    // test (SimWindowSystem::processAwareness). Children take their top-level window's.
    DpiAwarenessContext awareness = 0;
    // The integrity level of the program that made a top-level window; nothing: it cannot
    // be read. Children take their top-level window's.
    std::optional<IntegrityLevel> integrityLevel = kIntegrityMedium;
    // The process that made a top-level window. Children take their top-level window's.
    std::uint32_t process = kProgramUnderTest;
    Rect frame;        // non-client insets (caption and borders) of a top-level window
    // The scale Windows last gave a top-level window (at its creation by the dialog
    // manager, or with WM_DPICHANGED); 0: its monitor's.
    unsigned dpi = 0;
    FontHandle font = 0;  // what WM_SETFONT last gave a control
    MenuHandle systemMenu = 0;
    std::vector<std::string> items;  // combo box and list box entries
    std::map<WindowHandle, std::string> toolTexts;  // a tooltip's controls and texts
    LParam hotkeyValue = 0;                          // a hotkey control's value
    std::vector<LParam> itemData;    // one per entry, moved with it
    int selection = -1;
    std::pair<int, int> editSelection{0, 0};  // EM_SETSEL's range
    bool needsPaint = false;
    bool checked = false;
    WindowProcedure procedure;
    std::vector<WindowHandle> ownedWindows;  // destroyed with this one
    std::vector<ReceivedMessage> received;
};

struct SimTimer {
    WindowHandle window = 0;
    std::uintptr_t id = 0;
    unsigned period = 0;
    std::uint64_t due = 0;
};

class SimWindowSystem final : public WindowSystem {
public:
    SimWindowSystem(Journal& journal, VirtualClock& clock);

    // Scene building. Top-level windows are created topmost of their band.
    WindowHandle AddTopLevel(const std::string& name, const std::string& title,
                             const std::string& className, const Rect& rect);
    WindowHandle AddChild(WindowHandle parent, const std::string& name, int controlId,
                          const std::string& text, const std::string& className,
                          const Rect& rect);
    SimWindow* Find(WindowHandle window);
    const SimWindow* Find(WindowHandle window) const;
    const std::vector<WindowHandle>& ZOrder() const { return zOrder_; }  // topmost first
    // Every window not yet destroyed, top-level or child.
    std::size_t WindowCount() const { return windows_.size(); }
    const std::vector<MenuItem>* Menu(MenuHandle menu) const;
    std::map<unsigned, std::string> strings;  // LoadStringA's table
    int screenWidth = 1280;
    int screenHeight = 1024;
    // The system's scale: the primary monitor's as Windows started. Rectangles and the
    // screen's pixels are physical pixels; what a thread that is not DPI aware reads of
    // window rectangles and metrics is in 96-dpi pixels, as Windows stretches such a
    // program. Only those reads are mapped: they are the ones this program compares with
    // another program's coordinates.
    unsigned dpi = 96;
    DpiAwarenessContext processAwareness = kDpiContextPerMonitorAwareV2;
    Point cursorPosition;  // screen coordinates, as GetCursorPos reports them
    // Chords another program holds: registering them fails.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hotkeysHeldElsewhere;
    struct RegisteredHotkey {
        WindowHandle window;
        int id;
        std::uint32_t modifiers;
        std::uint32_t virtualKey;
    };
    const std::vector<RegisteredHotkey>& Hotkeys() const { return hotkeys_; }
    // The chord typed on the keyboard: WM_HOTKEY to the window that registered it.
    bool TypeHotkey(std::uint32_t modifiers, std::uint32_t virtualKey);
    CursorHandle cursor = 0;
    WindowHandle Focus() const { return focus_; }

    // Advances the clock, firing due timers through their windows' procedures.
    void RunFor(std::uint64_t milliseconds);
    const std::vector<SimTimer>& Timers() const { return timers_; }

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
    bool PhysicalToLogicalPointForPerMonitorDPI(WindowHandle window, Point* point) override;
    std::uint32_t GetWindowThreadProcessId(WindowHandle window) override;

    // Windows as it was. Before Windows 10 version 1607 there are no DPI awareness
    // contexts and no GetDpiForWindow or GetDpiForSystem: a thread keeps its process's
    // awareness, and the dpi asked for is the screen's as GDI tells this process. Before
    // Windows 8.1 the per-monitor point conversions are missing too, and Vista's
    // conversions, which the backend calls instead, refuse a caller that is not DPI aware.
    bool dpiContextFunctions = true;
    bool perMonitorPointConversions = true;

    // The foreground lock, and the user's part in it: a click or a key in `window` brings
    // its top-level window to the foreground, and its process has the last input event.
    ForegroundLock foregroundLock;
    void UserInput(WindowHandle window);
    // What another program does while its control's text is read (GetDlgItemText sends
    // it WM_GETTEXT): a logger may close a window meanwhile.
    std::function<void(WindowHandle control)> whileTextIsRead;
    // Where a window is on the screen, in physical pixels, whoever asks.
    Rect ScreenRect(WindowHandle window) const;
    DpiAwarenessContext ThreadAwareness() const {
        return threadAwareness_ != 0 ? threadAwareness_ : processAwareness;
    }
    std::optional<IntegrityLevel> IntegrityLevelOfWindowProcess(WindowHandle window) override;

    // Monitors (SimMonitors.cpp). The primary is the screen above; others lie beside it in
    // the virtual screen, each with its taskbar and its own scale.
    void AddMonitor(const Rect& rect, unsigned monitorDpi);
    // The operator gives a monitor (0: the primary) another scale in Settings: its
    // per-monitor aware windows are told as after a move. The system's scale stays.
    void ChangeMonitorScale(std::size_t monitor, unsigned monitorDpi);
    std::vector<SimMonitor> Monitors() const;  // the primary first
    std::size_t MonitorOf(WindowHandle window) const;  // the one holding most of it
    // Wine 8 and 10 take one scale, the system's, for the whole desktop: no window is told
    // of a scale change on a move, and no dialog is rescaled.
    bool wineScaling = false;
    MonitorHandle MonitorFromRect(const Rect& rect, std::uint32_t flags) override;
    bool GetMonitorInfoA(MonitorHandle monitor, Rect* rect, Rect* workArea) override;
    unsigned GetDpiForMonitor(MonitorHandle monitor) override;
    bool AdjustWindowRectExForDpi(WindowHandle window, Rect* rect, unsigned dpi) override;
    // A window's children, in the order they were made.
    std::vector<WindowHandle> Children(WindowHandle parent) const;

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
    WindowHandle NewWindow(SimWindow window);
    std::string NameOf(WindowHandle window) const;
    Point ClientOrigin(WindowHandle window) const;  // screen position of the client area
    // The dpi whose pixels a program of this awareness sees on this display.
    unsigned SeenDpi(DpiAwarenessContext awareness) const;
    // The awareness of the program that made the window, whatever Windows lets callers ask.
    DpiAwarenessContext OwnAwareness(WindowHandle window) const;
    WindowHandle TopLevelOf(WindowHandle window) const;
    // WM_PAINT to a window marked for repainting.
    void PaintIfNeeded(WindowHandle window);
    std::optional<LResult> StandardControlMessage(SimWindow& w, MessageId message,
                                                  WParam wParam, LParam lParam);
    void PlaceInZOrder(WindowHandle window, WindowHandle insertAfter);
    // The scale a top-level window has now, and what Windows does when its monitor's
    // differs after a move or a change of scale.
    unsigned WindowDpi(WindowHandle window) const;
    void FollowMonitor(WindowHandle window, unsigned dpiBefore);

    Journal& journal_;
    VirtualClock& clock_;
    std::map<WindowHandle, SimWindow> windows_;
    std::vector<WindowHandle> zOrder_;
    std::map<MenuHandle, std::vector<MenuItem>> menus_;
    std::vector<SimTimer> timers_;
    WindowHandle foreground_ = 0;
    DpiAwarenessContext threadAwareness_ = 0;  // 0: the process's
    WindowHandle focus_ = 0;
    std::vector<RegisteredHotkey> hotkeys_;
    std::uintptr_t nextHandle_ = 0x100;
    unsigned primaryDpi_ = 0;  // the primary's scale once changed since start; 0: `dpi`
    std::vector<SimMonitor> otherMonitors_;
    int scaleChangesUnderWay_ = 0;
};

}  // namespace quillo::sim
