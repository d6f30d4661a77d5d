#include "platform/win32/Win32WindowSystem.h"

#include <exception>

#include "platform/Win32Constants.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Integrity.h"

#include <commctrl.h>

namespace quillo::win32 {

namespace {

struct Enumeration {
    const std::function<bool(WindowHandle)>& visit;
    std::exception_ptr failure;
};

// An exception must not unwind through user32's frames: it stops the enumeration and
// is thrown again once EnumWindows has returned.
BOOL CALLBACK VisitWindow(HWND window, LPARAM context) {
    auto& enumeration = *reinterpret_cast<Enumeration*>(context);
    try {
        return enumeration.visit(ToOpaque(window)) ? TRUE : FALSE;
    } catch (...) {
        enumeration.failure = std::current_exception();
        return FALSE;
    }
}

// The z-order anchors are pointer casts in <windows.h>; naming each one keeps the
// portable values tied to them without relying on their bit patterns.
HWND ZOrderAnchor(WindowHandle insertAfter) {
    switch (insertAfter) {
        case kHwndTop: return HWND_TOP;
        case kHwndBottom: return HWND_BOTTOM;
        case kHwndTopmost: return HWND_TOPMOST;
        case kHwndNoTopmost: return HWND_NOTOPMOST;
        default: return ToHwnd(insertAfter);
    }
}

using PointConversion = BOOL(WINAPI*)(HWND, POINT*);

// Windows 8.1's per-monitor conversion, or where it is missing Vista's, which converts
// with the window's scale before Windows 8.1 (and not at all from 8.1 on, where the
// per-monitor one is always there).
bool ConvertPoint(PointConversion perMonitor, PointConversion vista, WindowHandle window,
                  Point* point) {
    if (point == nullptr) return false;
    POINT native = ToPOINT(*point);
    const PointConversion convert = perMonitor != nullptr ? perMonitor : vista;
    if (!convert(ToHwnd(window), &native)) return false;
    *point = FromPOINT(native);
    return true;
}

bool FitsBuffer(const char* buffer, int size) { return buffer != nullptr && size > 0; }

// Resource ids are 16-bit; a wider one would alias another resource.
bool IsResourceId(unsigned id) { return id <= 0xFFFF; }

}  // namespace

void Win32WindowSystem::EnumWindows(const std::function<bool(WindowHandle)>& visit) {
    Enumeration enumeration{visit, nullptr};
    ::EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&enumeration));
    if (enumeration.failure) std::rethrow_exception(enumeration.failure);
}

int Win32WindowSystem::GetWindowTextA(WindowHandle window, char* buffer, int size) {
    if (!FitsBuffer(buffer, size)) return 0;
    return ::GetWindowTextA(ToHwnd(window), buffer, size);
}

int Win32WindowSystem::GetClassNameA(WindowHandle window, char* buffer, int size) {
    if (!FitsBuffer(buffer, size)) return 0;
    return ::GetClassNameA(ToHwnd(window), buffer, size);
}

bool Win32WindowSystem::SetWindowTextA(WindowHandle window, const std::string& text) {
    return ::SetWindowTextA(ToHwnd(window), text.c_str()) != FALSE;
}

WindowHandle Win32WindowSystem::GetDlgItem(WindowHandle parent, int controlId) {
    return ToOpaque(::GetDlgItem(ToHwnd(parent), controlId));
}

unsigned Win32WindowSystem::GetDlgItemTextA(WindowHandle parent, int controlId, char* buffer,
                                            int size) {
    if (!FitsBuffer(buffer, size)) return 0;
    return ::GetDlgItemTextA(ToHwnd(parent), controlId, buffer, size);
}

bool Win32WindowSystem::PostMessageA(WindowHandle window, MessageId message, WParam wParam,
                                     LParam lParam) {
    return ::PostMessageA(ToHwnd(window), message, wParam, lParam) != FALSE;
}

LResult Win32WindowSystem::SendMessageA(WindowHandle window, MessageId message, WParam wParam,
                                        LParam lParam) {
    return ::SendMessageA(ToHwnd(window), message, wParam, lParam);
}

bool Win32WindowSystem::SetForegroundWindow(WindowHandle window) {
    return ::SetForegroundWindow(ToHwnd(window)) != FALSE;
}

WindowHandle Win32WindowSystem::GetForegroundWindow() {
    return ToOpaque(::GetForegroundWindow());
}

bool Win32WindowSystem::ShowWindow(WindowHandle window, int command) {
    return ::ShowWindow(ToHwnd(window), command) != FALSE;
}

bool Win32WindowSystem::IsWindowVisible(WindowHandle window) {
    return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool Win32WindowSystem::IsIconic(WindowHandle window) {
    return ::IsIconic(ToHwnd(window)) != FALSE;
}

bool Win32WindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x,
                                     int y, int width, int height, std::uint32_t flags) {
    return ::SetWindowPos(ToHwnd(window), ZOrderAnchor(insertAfter), x, y, width, height,
                          flags) != FALSE;
}

bool Win32WindowSystem::MoveWindow(WindowHandle window, int x, int y, int width, int height,
                                   bool repaint) {
    return ::MoveWindow(ToHwnd(window), x, y, width, height, repaint ? TRUE : FALSE) != FALSE;
}

bool Win32WindowSystem::GetWindowRect(WindowHandle window, Rect* rect) {
    RECT native{};
    if (rect == nullptr || !::GetWindowRect(ToHwnd(window), &native)) return false;
    *rect = FromRECT(native);
    return true;
}

bool Win32WindowSystem::GetClientRect(WindowHandle window, Rect* rect) {
    RECT native{};
    if (rect == nullptr || !::GetClientRect(ToHwnd(window), &native)) return false;
    *rect = FromRECT(native);
    return true;
}

bool Win32WindowSystem::InvalidateRect(WindowHandle window, const Rect* area, bool erase) {
    const RECT native = area == nullptr ? RECT{} : ToRECT(*area);
    return ::InvalidateRect(ToHwnd(window), area == nullptr ? nullptr : &native,
                            erase ? TRUE : FALSE) != FALSE;
}

bool Win32WindowSystem::UpdateWindow(WindowHandle window) {
    return ::UpdateWindow(ToHwnd(window)) != FALSE;
}

bool Win32WindowSystem::RedrawWindow(WindowHandle window, std::uint32_t flags) {
    return ::RedrawWindow(ToHwnd(window), nullptr, nullptr, flags) != FALSE;
}

bool Win32WindowSystem::EnableWindow(WindowHandle window, bool enable) {
    // As in user32: true when the window was disabled before.
    return ::EnableWindow(ToHwnd(window), enable ? TRUE : FALSE) != FALSE;
}

bool Win32WindowSystem::IsWindowEnabled(WindowHandle window) {
    return ::IsWindowEnabled(ToHwnd(window)) != FALSE;
}

WindowHandle Win32WindowSystem::SetFocus(WindowHandle window) {
    return ToOpaque(::SetFocus(ToHwnd(window)));
}

bool Win32WindowSystem::ScreenToClient(WindowHandle window, Point* point) {
    if (point == nullptr) return false;
    POINT native = ToPOINT(*point);
    if (!::ScreenToClient(ToHwnd(window), &native)) return false;
    *point = FromPOINT(native);
    return true;
}

int Win32WindowSystem::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

unsigned Win32WindowSystem::GetDpiForWindow(WindowHandle window) {
    const DpiFunctions& dpi = Dpi();
    if (dpi.getDpiForWindow != nullptr) return dpi.getDpiForWindow(ToHwnd(window));
    return ScreenDpi();
}

unsigned Win32WindowSystem::GetDpiForSystem() {
    const DpiFunctions& dpi = Dpi();
    if (dpi.getDpiForSystem != nullptr) return dpi.getDpiForSystem();
    return ScreenDpi();
}

DpiAwarenessContext Win32WindowSystem::SetThreadDpiAwarenessContext(DpiAwarenessContext context) {
    const DpiFunctions& dpi = Dpi();
    if (dpi.setThreadDpiAwarenessContext == nullptr || context == 0) return 0;
    // The pseudo contexts are small negative numbers cast to a handle.
    return reinterpret_cast<DpiAwarenessContext>(
        dpi.setThreadDpiAwarenessContext(reinterpret_cast<HANDLE>(context)));
}

DpiAwarenessContext Win32WindowSystem::GetWindowDpiAwarenessContext(WindowHandle window) {
    const DpiFunctions& dpi = Dpi();
    if (dpi.getWindowDpiAwarenessContext == nullptr) return 0;
    return reinterpret_cast<DpiAwarenessContext>(dpi.getWindowDpiAwarenessContext(ToHwnd(window)));
}

bool Win32WindowSystem::LogicalToPhysicalPointForPerMonitorDPI(WindowHandle window,
                                                               Point* point) {
    return ConvertPoint(Dpi().logicalToPhysicalPointForPerMonitorDPI, ::LogicalToPhysicalPoint,
                        window, point);
}

bool Win32WindowSystem::PhysicalToLogicalPointForPerMonitorDPI(WindowHandle window,
                                                               Point* point) {
    return ConvertPoint(Dpi().physicalToLogicalPointForPerMonitorDPI, ::PhysicalToLogicalPoint,
                        window, point);
}

std::uint32_t Win32WindowSystem::GetWindowThreadProcessId(WindowHandle window) {
    DWORD process = 0;
    if (::GetWindowThreadProcessId(ToHwnd(window), &process) == 0) return 0;
    return process;
}

std::optional<IntegrityLevel> Win32WindowSystem::IntegrityLevelOfWindowProcess(
    WindowHandle window) {
    return IntegrityLevelOfWindowOwner(ToHwnd(window));
}

bool Win32WindowSystem::GetCursorPos(Point* point) {
    POINT native{};
    if (point == nullptr || !::GetCursorPos(&native)) return false;
    *point = FromPOINT(native);
    return true;
}

CursorHandle Win32WindowSystem::LoadSystemCursor(int id) {
    if (id < 0 || !IsResourceId(static_cast<unsigned>(id))) return 0;
    // The system's cursors are shared: nobody destroys them, so nothing here owns them.
    return ToOpaque(::LoadCursorA(nullptr, MAKEINTRESOURCEA(id)));
}

CursorHandle Win32WindowSystem::SetCursor(CursorHandle cursor) {
    return ToOpaque(::SetCursor(ToNative<HCURSOR>(cursor)));
}

WindowHandle Win32WindowSystem::CreateControl(const std::string& className,
                                              const std::string& text, std::uint32_t style,
                                              const Rect& rect, WindowHandle parent,
                                              int controlId) {
    // A child window's menu argument carries its control id.
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId));
    return ToOpaque(::CreateWindowExA(0, className.c_str(), text.c_str(), style, rect.left,
                                      rect.top, rect.Width(), rect.Height(), ToHwnd(parent),
                                      id, module_, nullptr));
}

bool Win32WindowSystem::DestroyWindow(WindowHandle window) {
    return ::DestroyWindow(ToHwnd(window)) != FALSE;
}

bool Win32WindowSystem::SetTimer(WindowHandle window, std::uintptr_t timerId, unsigned period) {
    return ::SetTimer(ToHwnd(window), timerId, period, nullptr) != 0;
}

bool Win32WindowSystem::KillTimer(WindowHandle window, std::uintptr_t timerId) {
    return ::KillTimer(ToHwnd(window), timerId) != FALSE;
}

MenuHandle Win32WindowSystem::GetSystemMenu(WindowHandle window, bool revert) {
    return ToOpaque(::GetSystemMenu(ToHwnd(window), revert ? TRUE : FALSE));
}

bool Win32WindowSystem::AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t itemId,
                                    const std::string& text) {
    return ::AppendMenuA(ToNative<HMENU>(menu), flags, itemId, text.c_str()) != FALSE;
}

bool Win32WindowSystem::InsertMenuA(MenuHandle menu, unsigned position, std::uint32_t flags,
                                    std::uintptr_t itemId, const std::string& text) {
    return ::InsertMenuA(ToNative<HMENU>(menu), position, flags, itemId, text.c_str()) !=
           FALSE;
}

bool Win32WindowSystem::RegisterHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                                       std::uint32_t virtualKey) {
    return ::RegisterHotKey(ToHwnd(window), id, modifiers, virtualKey) != FALSE;
}

bool Win32WindowSystem::UnregisterHotKey(WindowHandle window, int id) {
    return ::UnregisterHotKey(ToHwnd(window), id) != FALSE;
}

WindowHandle Win32WindowSystem::CreateToolTip(WindowHandle owner) {
    // No "&" prefixes: a tooltip shows a command string as it is written.
    const HWND toolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                           ToHwnd(owner), nullptr, module_, nullptr);
    return ToOpaque(toolTip);
}

bool Win32WindowSystem::AddToolTip(WindowHandle toolTip, WindowHandle control,
                                   const std::string& text) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // The control is its own tool; the tooltip watches its mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(ToHwnd(control));
    tool.uId = reinterpret_cast<UINT_PTR>(ToHwnd(control));
    // The tooltip keeps a copy of the text.
    tool.lpszText = const_cast<char*>(text.c_str());
    return ::SendMessageA(ToHwnd(toolTip), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

int Win32WindowSystem::LoadStringA(unsigned id, char* buffer, int size) {
    // A size of 0 would make LoadStringA write a pointer into the buffer instead.
    if (!FitsBuffer(buffer, size) || !IsResourceId(id)) return 0;
    return ::LoadStringA(module_, id, buffer, size);
}

IconHandle Win32WindowSystem::LoadIcon(unsigned id) {
    if (!IsResourceId(id)) return 0;
    return ToOpaque(::LoadIconA(module_, MAKEINTRESOURCEA(id)));
}

}  // namespace quillo::win32
