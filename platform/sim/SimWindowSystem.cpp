#include "platform/sim/SimWindowSystem.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "platform/Dpi.h"
#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {

int CopyTruncated(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const int count = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

std::string Number(std::uint64_t value) { return std::to_string(value); }
std::string Signed(std::int64_t value) { return std::to_string(value); }

std::string AnchorName(WindowHandle insertAfter, const std::string& other) {
    if (insertAfter == kHwndTopmost) return "topmost";
    if (insertAfter == kHwndNoTopmost) return "notopmost";
    if (insertAfter == kHwndTop) return "top";
    if (insertAfter == kHwndBottom) return "bottom";
    return "after " + other;
}

// What Windows puts in a captioned window's menu before the program adds its own items.
const std::vector<MenuItem>& StandardSystemMenu() {
    static const std::vector<MenuItem> kItems = {
        {kMfString, 0xF120, "&Restore"},  {kMfString, 0xF010, "&Move"},
        {kMfString, 0xF000, "&Size"},     {kMfString, 0xF020, "Mi&nimize"},
        {kMfString, 0xF030, "Ma&ximize"}, {kMfSeparator, 0, ""},
        {kMfString, 0xF060, "&Close\tAlt+F4"},
    };
    return kItems;
}

// Reads of a control's state change nothing anyone sees: they stay out of the journal.
bool IsQuery(MessageId message) {
    switch (message) {
        case kWmGetText: case kWmGetTextLength: case kCbGetCount: case kLbGetCount:
        case kCbGetCurSel: case kLbGetCurSel: case kCbGetLbText: case kLbGetText:
        case kCbGetLbTextLen: case kLbGetTextLen: case kBmGetCheck:
        case kCbGetItemData: case kLbGetItemData: case kHkmGetHotKey:
            return true;
        default:
            return false;
    }
}

// Messages whose lParam is a text show the text; other pointers would differ each run.
std::string LParamText(MessageId message, LParam lParam) {
    if (message == kWmSetText || message == kCbAddString || message == kLbAddString ||
        message == kCbSelectString || message == kLbSelectString) {
        return lParam != 0 ? std::string("\"") + reinterpret_cast<const char*>(lParam) + "\""
                           : "null";
    }
    if (message == kWmDrawItem) return "item";
    // A scale change's rectangle and size, which the journal shows as numbers.
    if (message == kWmDpiChanged && lParam != 0) {
        const Rect& r = *reinterpret_cast<const Rect*>(lParam);
        return Signed(r.left) + " " + Signed(r.top) + " " + Signed(r.right) + " " + Signed(r.bottom);
    }
    if (message == kWmGetDpiScaledSize && lParam != 0) {
        const Size& size = *reinterpret_cast<const Size*>(lParam);
        return Signed(size.cx) + "x" + Signed(size.cy);
    }
    return std::to_string(lParam);
}

bool IsSorted(const SimWindow& w) {
    if (w.className == "COMBOBOX") return (w.style & kCbsSort) != 0;
    return w.className == "LISTBOX" && (w.style & kLbsSort) != 0;
}

std::string Folded(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where a new entry goes: the end, or before the first entry that sorts after it.
std::size_t InsertionPoint(const SimWindow& w, const std::string& text) {
    if (!IsSorted(w)) return w.items.size();
    const std::string key = Folded(text);
    std::size_t at = 0;
    while (at < w.items.size() && Folded(w.items[at]) <= key) ++at;
    return at;
}

// CB_SELECTSTRING: the first entry after `start` (from the top for -1), wrapping round,
// that begins with the text in any case.
int FindPrefix(const SimWindow& w, WParam start, const char* text) {
    const std::string prefix = Folded(text != nullptr ? text : "");
    const std::size_t count = w.items.size();
    const std::size_t first = start < count ? start + 1 : 0;
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = (first + n) % count;
        if (Folded(w.items[i]).compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
    }
    return -1;
}

// USER_TIMER_MINIMUM: Windows raises shorter periods to 10 ms.
constexpr unsigned kMinimumTimerPeriod = 10;

}  // namespace

SimWindowSystem::SimWindowSystem(Journal& journal, VirtualClock& clock)
    : journal_(journal), clock_(clock) {}

WindowHandle SimWindowSystem::NewWindow(SimWindow window) {
    window.handle = nextHandle_;
    nextHandle_ += 4;
    const WindowHandle handle = window.handle;
    if (window.name.empty()) window.name = "#" + Number(handle);
    const bool topLevel = window.parent == 0;
    windows_.emplace(handle, std::move(window));
    if (topLevel) PlaceInZOrder(handle, kHwndTop);
    return handle;
}

WindowHandle SimWindowSystem::AddTopLevel(const std::string& name, const std::string& title,
                                          const std::string& className, const Rect& rect) {
    return AddChild(0, name, 0, title, className, rect);
}

WindowHandle SimWindowSystem::AddChild(WindowHandle parent, const std::string& name,
                                       int controlId, const std::string& text,
                                       const std::string& className, const Rect& rect) {
    SimWindow window;
    window.name = name;
    window.text = text;
    window.className = className;
    window.controlId = controlId;
    window.parent = parent;
    window.rect = rect;
    return NewWindow(std::move(window));
}

SimWindow* SimWindowSystem::Find(WindowHandle window) {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : &found->second;
}

const SimWindow* SimWindowSystem::Find(WindowHandle window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : &found->second;
}

std::vector<WindowHandle> SimWindowSystem::Children(WindowHandle parent) const {
    // Handles grow with each window made, and the map keeps them in order.
    std::vector<WindowHandle> children;
    for (const auto& [handle, w] : windows_) {
        if (w.parent == parent) children.push_back(handle);
    }
    return children;
}

const std::vector<MenuItem>* SimWindowSystem::Menu(MenuHandle menu) const {
    const auto found = menus_.find(menu);
    return found == menus_.end() ? nullptr : &found->second;
}

std::string SimWindowSystem::NameOf(WindowHandle window) const {
    if (window == 0) return "null";
    const SimWindow* found = Find(window);
    return found != nullptr ? found->name : "gone#" + Number(window);
}

Point SimWindowSystem::ClientOrigin(WindowHandle window) const {
    const SimWindow* w = Find(window);
    if (w == nullptr) return {};
    if (w->parent == 0) return {w->rect.left + w->frame.left, w->rect.top + w->frame.top};
    const Point parent = ClientOrigin(w->parent);
    return {parent.x + w->rect.left, parent.y + w->rect.top};
}

void SimWindowSystem::PlaceInZOrder(WindowHandle window, WindowHandle insertAfter) {
    SimWindow* w = Find(window);
    if (w == nullptr || w->parent != 0) return;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    if (insertAfter == kHwndTopmost) w->topmost = true;
    if (insertAfter == kHwndNoTopmost || insertAfter == kHwndBottom) w->topmost = false;
    // Topmost windows form the front band; a window never leaves its band by moving.
    const auto bandEnd = std::find_if(zOrder_.begin(), zOrder_.end(), [this](WindowHandle h) {
        return !Find(h)->topmost;
    });
    auto position = w->topmost ? zOrder_.begin() : bandEnd;
    if (insertAfter == kHwndBottom) {
        position = zOrder_.end();
    } else if (insertAfter == kHwndNoTopmost) {
        position = bandEnd;
    } else if (insertAfter != kHwndTop && insertAfter != kHwndTopmost) {
        const auto anchor = std::find(zOrder_.begin(), zOrder_.end(), insertAfter);
        if (anchor != zOrder_.end()) position = anchor + 1;
    }
    zOrder_.insert(position, window);
}

std::optional<LResult> SimWindowSystem::StandardControlMessage(SimWindow& w, MessageId message,
                                                               WParam wParam, LParam lParam) {
    char* const out = reinterpret_cast<char*>(lParam);
    const auto validIndex = [&w](WParam index) { return index < w.items.size(); };
    switch (message) {
        case kWmSetText:
            w.text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
            // An edit tells its parent of every change, its program's own included.
            if (w.className == "EDIT" && w.parent != 0) {
                SendMessageA(w.parent, kWmCommand,
                             (static_cast<WParam>(kEnChange) << 16) |
                                 static_cast<WParam>(w.controlId & 0xFFFF),
                             static_cast<LParam>(w.handle));
            }
            return 1;
        case kWmGetText:
            return CopyTruncated(w.text, out, static_cast<int>(wParam));
        case kWmGetTextLength:
            return static_cast<LResult>(w.text.size());
        case kCbAddString:
        case kLbAddString: {
            const std::string text = reinterpret_cast<const char*>(lParam);
            const std::size_t at = InsertionPoint(w, text);
            w.items.insert(w.items.begin() + static_cast<std::ptrdiff_t>(at), text);
            w.itemData.insert(w.itemData.begin() + static_cast<std::ptrdiff_t>(at), 0);
            if (w.selection >= static_cast<int>(at)) ++w.selection;
            return static_cast<LResult>(at);
        }
        case kCbResetContent:
        case kLbResetContent:
            w.items.clear();
            w.itemData.clear();
            w.selection = -1;
            return 0;
        case kCbGetCount:
        case kLbGetCount:
            return static_cast<LResult>(w.items.size());
        case kCbGetCurSel:
        case kLbGetCurSel:
            return w.selection;
        case kCbSetCurSel:
        case kLbSetCurSel:
            w.selection = validIndex(wParam) ? static_cast<int>(wParam) : -1;
            return validIndex(wParam) ? w.selection : kCbErr;
        case kCbSelectString:
        case kLbSelectString: {
            // No match leaves the selection as it was.
            const int found = FindPrefix(w, wParam, reinterpret_cast<const char*>(lParam));
            if (found < 0) return kCbErr;
            w.selection = found;
            return found;
        }
        case kCbGetItemData:
        case kLbGetItemData:
            return validIndex(wParam) ? w.itemData[wParam] : kCbErr;
        case kCbSetItemData:
        case kLbSetItemData:
            if (!validIndex(wParam)) return kCbErr;
            w.itemData[wParam] = lParam;
            return 0;
        case kCbGetLbText:
        case kLbGetText:
            // As in Win32, the caller's buffer must hold the whole item.
            if (!validIndex(wParam)) return kCbErr;
            return CopyTruncated(w.items[wParam], out,
                                 static_cast<int>(w.items[wParam].size()) + 1);
        case kCbGetLbTextLen:
        case kLbGetTextLen:
            return validIndex(wParam) ? static_cast<LResult>(w.items[wParam].size()) : kCbErr;
        case kBmGetCheck:
            return w.checked ? 1 : 0;
        case kBmSetCheck:
            w.checked = wParam == kBstChecked;
            return 0;
        case kHkmSetHotKey:
            w.hotkeyValue = static_cast<LParam>(wParam & 0xFFFF);
            return 0;
        case kHkmGetHotKey:
            return w.hotkeyValue;
        case kHkmSetRules:
            return 0;
        case kEmSetSel:
            w.editSelection = {static_cast<int>(wParam), static_cast<int>(lParam)};
            return 0;
        case kWmSetFont:
            w.font = static_cast<FontHandle>(wParam);
            return 0;
        default:
            return std::nullopt;
    }
}

void SimWindowSystem::RunFor(std::uint64_t milliseconds) {
    const std::uint64_t end = clock_.Now() + milliseconds;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const SimTimer& a, const SimTimer& b) {
                                         return a.due < b.due;
                                     });
        if (next == timers_.end() || next->due > end) break;
        // WM_TIMER is not queued up: a timer overdue after a blocking call fires once.
        if (next->due > clock_.Now()) clock_.Advance(next->due - clock_.Now());
        next->due = clock_.Now() + std::max(next->period, kMinimumTimerPeriod);
        const SimTimer fired = *next;
        journal_.Add("timer " + NameOf(fired.window) + " " + Number(fired.id));
        SimWindow* w = Find(fired.window);
        if (w != nullptr && w->procedure) w->procedure(kWmTimer, fired.id, 0);
    }
    clock_.Advance(end - clock_.Now());
}

void SimWindowSystem::EnumWindows(const std::function<bool(WindowHandle)>& visit) {
    const std::vector<WindowHandle> snapshot = zOrder_;  // the visitor may change the order
    for (WindowHandle window : snapshot) {
        if (Find(window) != nullptr && !visit(window)) return;
    }
}

int SimWindowSystem::GetWindowTextA(WindowHandle window, char* buffer, int size) {
    const SimWindow* w = Find(window);
    if (w == nullptr) return CopyTruncated("", buffer, size);
    return CopyTruncated(w->text, buffer, size);
}

int SimWindowSystem::GetClassNameA(WindowHandle window, char* buffer, int size) {
    const SimWindow* w = Find(window);
    if (w == nullptr) return CopyTruncated("", buffer, size);
    return CopyTruncated(w->className, buffer, size);
}

bool SimWindowSystem::SetWindowTextA(WindowHandle window, const std::string& text) {
    SimWindow* w = Find(window);
    journal_.Add("title " + NameOf(window) + " " + text);
    if (w == nullptr) return false;
    w->text = text;
    return true;
}

WindowHandle SimWindowSystem::GetDlgItem(WindowHandle parent, int controlId) {
    if (parent == 0) return 0;
    for (const auto& [handle, w] : windows_) {
        if (w.parent == parent && w.controlId == controlId) return handle;
    }
    return 0;
}

unsigned SimWindowSystem::GetDlgItemTextA(WindowHandle parent, int controlId, char* buffer,
                                          int size) {
    const WindowHandle control = GetDlgItem(parent, controlId);
    if (whileTextIsRead && control != 0) whileTextIsRead(control);
    return static_cast<unsigned>(GetWindowTextA(control, buffer, size));
}

bool SimWindowSystem::PostMessageA(WindowHandle window, MessageId message, WParam wParam,
                                   LParam lParam) {
    journal_.Add("post " + NameOf(window) + " " + MessageName(message) + " " + Number(wParam) +
                 " " + Signed(lParam));
    SimWindow* w = Find(window);
    if (w != nullptr) w->received.push_back({message, wParam, lParam, true});
    // A null window means the caller's own thread queue, where nothing here reads it.
    return w != nullptr || window == 0;
}

LResult SimWindowSystem::SendMessageA(WindowHandle window, MessageId message, WParam wParam,
                                      LParam lParam) {
    if (!IsQuery(message)) {
        journal_.Add("send " + NameOf(window) + " " + MessageName(message) + " " +
                     Number(wParam) + " " + LParamText(message, lParam));
    }
    SimWindow* w = Find(window);
    if (w == nullptr) return 0;
    w->received.push_back({message, wParam, lParam, false});
    if (!w->procedure) return StandardControlMessage(*w, message, wParam, lParam).value_or(0);
    if (message == kWmSetText) w->text = reinterpret_cast<const char*>(lParam);
    return w->procedure(message, wParam, lParam);
}

bool SimWindowSystem::SetForegroundWindow(WindowHandle window) {
    journal_.Add("foreground " + NameOf(window));
    if (Find(window) == nullptr) return false;
    // A call for the window already in front changes nothing.
    const WindowHandle current = GetForegroundWindow();
    if (window != current && !foregroundLock.Allows(kProgramUnderTest,
                                                    GetWindowThreadProcessId(current))) {
        journal_.Add("flash " + NameOf(TopLevelOf(window)));
        return false;
    }
    foreground_ = window;
    PlaceInZOrder(window, kHwndTop);
    return true;
}

WindowHandle SimWindowSystem::GetForegroundWindow() {
    return Find(foreground_) != nullptr ? foreground_ : 0;
}

bool SimWindowSystem::ShowWindow(WindowHandle window, int command) {
    journal_.Add("show " + NameOf(window) + " " + Signed(command));
    SimWindow* w = Find(window);
    if (w == nullptr) return false;
    const bool wasVisible = w->visible;
    w->visible = command != kSwHide;
    w->iconic = command == kSwMinimize;
    return wasVisible;
}

bool SimWindowSystem::IsWindowVisible(WindowHandle window) {
    // A window shows only while it and every parent are visible.
    for (const SimWindow* w = Find(window); w != nullptr; w = Find(w->parent)) {
        if (!w->visible) return false;
        if (w->parent == 0) return true;
    }
    return false;
}

bool SimWindowSystem::IsIconic(WindowHandle window) {
    const SimWindow* w = Find(window);
    return w != nullptr && w->iconic;
}

bool SimWindowSystem::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                   int width, int height, std::uint32_t flags) {
    SimWindow* w = Find(window);
    if (w == nullptr) {
        journal_.Add("setwindowpos " + NameOf(window));
        return false;
    }
    if ((flags & kSwpNoZOrder) == 0) {
        journal_.Add("zorder " + w->name + " " + AnchorName(insertAfter, NameOf(insertAfter)));
        PlaceInZOrder(window, insertAfter);
    }
    // Without SWP_NOACTIVATE the window is activated: in front, where the foreground lock
    // lets its program take the foreground.
    const WindowHandle current = GetForegroundWindow();
    if ((flags & kSwpNoActivate) == 0 && w->parent == 0 &&
        foregroundLock.Allows(kProgramUnderTest, GetWindowThreadProcessId(current))) {
        foreground_ = window;
    }
    if ((flags & kSwpNoMove) == 0 || (flags & kSwpNoSize) == 0) {
        const int newX = (flags & kSwpNoMove) ? w->rect.left : x;
        const int newY = (flags & kSwpNoMove) ? w->rect.top : y;
        const int newWidth = (flags & kSwpNoSize) ? w->rect.Width() : width;
        const int newHeight = (flags & kSwpNoSize) ? w->rect.Height() : height;
        return MoveWindow(window, newX, newY, newWidth, newHeight, true);
    }
    return true;
}

bool SimWindowSystem::MoveWindow(WindowHandle window, int x, int y, int width, int height,
                                 bool repaint) {
    journal_.Add("move " + NameOf(window) + " " + Signed(x) + " " + Signed(y) + " " +
                 Signed(width) + " " + Signed(height) + (repaint ? " repaint" : ""));
    SimWindow* w = Find(window);
    if (w == nullptr) return false;
    const bool topLevel = w->parent == 0;
    const unsigned dpiBefore = topLevel ? WindowDpi(window) : 0;
    // Windows keeps window coordinates within 16 bits and sizes from going negative.
    const int left = std::clamp(x, -32768, 32767);
    const int top = std::clamp(y, -32768, 32767);
    w->rect = {left, top, left + std::clamp(width, 0, 32767), top + std::clamp(height, 0, 32767)};
    if (w->procedure) w->procedure(kWmMove, 0, 0);
    if (topLevel) FollowMonitor(window, dpiBefore);
    return true;
}

Rect SimWindowSystem::ScreenRect(WindowHandle window) const {
    const SimWindow* found = Find(window);
    if (found == nullptr) return {};
    const SimWindow& w = *found;
    if (w.parent == 0) return w.rect;
    const Point origin = ClientOrigin(w.parent);
    return {origin.x + w.rect.left, origin.y + w.rect.top, origin.x + w.rect.right,
            origin.y + w.rect.bottom};
}

bool SimWindowSystem::GetWindowRect(WindowHandle window, Rect* rect) {
    const SimWindow* w = Find(window);
    if (w == nullptr || rect == nullptr) return false;
    const Rect physical = ScreenRect(window);
    const unsigned seen = SeenDpi(ThreadAwareness());
    const auto map = [&](int value) {
        return MulDivRounded(value, static_cast<int>(seen), static_cast<int>(dpi));
    };
    *rect = {map(physical.left), map(physical.top), map(physical.right), map(physical.bottom)};
    return true;
}

bool SimWindowSystem::GetClientRect(WindowHandle window, Rect* rect) {
    const SimWindow* w = Find(window);
    if (w == nullptr || rect == nullptr) return false;
    const int width = w->rect.Width() - w->frame.left - w->frame.right;
    const int height = w->rect.Height() - w->frame.top - w->frame.bottom;
    *rect = {0, 0, std::max(width, 0), std::max(height, 0)};
    return true;
}

bool SimWindowSystem::InvalidateRect(WindowHandle window, const Rect* area, bool erase) {
    std::string text = "invalidate " + NameOf(window);
    if (area != nullptr) {
        text += " " + Signed(area->left) + " " + Signed(area->top) + " " + Signed(area->right) +
                " " + Signed(area->bottom);
    }
    journal_.Add(text + (erase ? " erase" : ""));
    SimWindow* w = Find(window);
    if (w == nullptr) return false;
    w->needsPaint = true;
    return true;
}

void SimWindowSystem::PaintIfNeeded(WindowHandle window) {
    SimWindow* w = Find(window);
    if (w == nullptr || !w->needsPaint) return;
    // As BeginPaint validates the window, the paint itself leaves nothing pending.
    w->needsPaint = false;
    if (w->procedure) w->procedure(kWmPaint, 0, 0);
}

bool SimWindowSystem::UpdateWindow(WindowHandle window) {
    journal_.Add("update " + NameOf(window));
    PaintIfNeeded(window);
    return Find(window) != nullptr;
}

bool SimWindowSystem::RedrawWindow(WindowHandle window, std::uint32_t flags) {
    journal_.Add("redraw " + NameOf(window) + " " + Number(flags));
    SimWindow* w = Find(window);
    if (w == nullptr) return false;
    if ((flags & kRdwInvalidate) != 0) w->needsPaint = true;
    if ((flags & kRdwUpdateNow) != 0) PaintIfNeeded(window);
    return true;
}

bool SimWindowSystem::EnableWindow(WindowHandle window, bool enable) {
    journal_.Add("enable " + NameOf(window) + (enable ? " 1" : " 0"));
    SimWindow* w = Find(window);
    if (w == nullptr) return false;
    const bool wasDisabled = (w->style & kWsDisabled) != 0;
    w->style = enable ? (w->style & ~kWsDisabled) : (w->style | kWsDisabled);
    return wasDisabled;
}

bool SimWindowSystem::IsWindowEnabled(WindowHandle window) {
    const SimWindow* w = Find(window);
    return w != nullptr && (w->style & kWsDisabled) == 0;
}

WindowHandle SimWindowSystem::SetFocus(WindowHandle window) {
    journal_.Add("focus " + NameOf(window));
    const WindowHandle previous = focus_;
    if (Find(window) != nullptr) focus_ = window;
    return previous;
}

bool SimWindowSystem::ScreenToClient(WindowHandle window, Point* point) {
    if (Find(window) == nullptr || point == nullptr) return false;
    const Point origin = ClientOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return true;
}

std::optional<IntegrityLevel> SimWindowSystem::IntegrityLevelOfWindowProcess(WindowHandle window) {
    const SimWindow* w = Find(window);
    while (w != nullptr && w->parent != 0) w = Find(w->parent);
    if (w == nullptr) return std::nullopt;
    return w->integrityLevel;
}

bool SimWindowSystem::GetCursorPos(Point* point) {
    if (point == nullptr) return false;
    *point = cursorPosition;
    return true;
}

CursorHandle SimWindowSystem::LoadSystemCursor(int id) {
    return 0x20000 + static_cast<CursorHandle>(id);
}

CursorHandle SimWindowSystem::SetCursor(CursorHandle newCursor) {
    journal_.Add("cursor " + Number(newCursor));
    const CursorHandle previous = cursor;
    cursor = newCursor;
    return previous;
}

int SimWindowSystem::GetSystemMetrics(int index) {
    // The screen's size is physical; the metrics of the frame are made at 96 dpi and
    // scaled for the thread's dpi, as Windows does.
    const unsigned seen = SeenDpi(ThreadAwareness());
    const auto screen = [&](int value) {
        return MulDivRounded(value, static_cast<int>(seen), static_cast<int>(dpi));
    };
    const auto metric = [&](int value) { return ScaleToDpi(value, seen); };
    switch (index) {
        case kSmCxScreen: return screen(screenWidth);
        case kSmCyScreen: return screen(screenHeight);
        case kSmCxIcon:
        case kSmCyIcon: return metric(32);
        case kSmCyCaption: return metric(19);
        case kSmCyMenu: return metric(19);
        case kSmCxFullScreen: return screen(screenWidth);
        case kSmCyFullScreen: return screen(screenHeight) - metric(19);  // below a maximised caption
        case kSmCxFrame: return metric(4);
        case kSmCxDoubleClk: return metric(4);
        default: return 0;
    }
}

unsigned SimWindowSystem::SeenDpi(DpiAwarenessContext awareness) const {
    return awareness == kDpiContextUnaware ? kBaseDpi : dpi;
}

unsigned SimWindowSystem::GetDpiForWindow(WindowHandle window) {
    if (Find(window) == nullptr) return 0;
    // Without the context functions every window of this program has the process's.
    const DpiAwarenessContext awareness =
        dpiContextFunctions ? GetWindowDpiAwarenessContext(window) : processAwareness;
    if (awareness == kDpiContextPerMonitorAware || awareness == kDpiContextPerMonitorAwareV2) {
        return WindowDpi(window);
    }
    return SeenDpi(awareness);
}

unsigned SimWindowSystem::GetDpiForSystem() {
    if (!dpiContextFunctions) return SeenDpi(processAwareness);
    return SeenDpi(ThreadAwareness());
}

DpiAwarenessContext SimWindowSystem::SetThreadDpiAwarenessContext(DpiAwarenessContext context) {
    if (!dpiContextFunctions) return 0;
    const DpiAwarenessContext previous = ThreadAwareness();
    if (context != kDpiContextUnaware && context != kDpiContextSystemAware &&
        context != kDpiContextPerMonitorAware && context != kDpiContextPerMonitorAwareV2) {
        return 0;
    }
    threadAwareness_ = context;
    return previous;
}

DpiAwarenessContext SimWindowSystem::GetWindowDpiAwarenessContext(WindowHandle window) {
    return dpiContextFunctions ? OwnAwareness(window) : 0;
}

WindowHandle SimWindowSystem::TopLevelOf(WindowHandle window) const {
    const SimWindow* w = Find(window);
    while (w != nullptr && w->parent != 0) w = Find(w->parent);
    return w != nullptr ? w->handle : 0;
}

DpiAwarenessContext SimWindowSystem::OwnAwareness(WindowHandle window) const {
    const SimWindow* w = Find(TopLevelOf(window));
    if (w == nullptr) return 0;
    return w->awareness != 0 ? w->awareness : processAwareness;
}

// Both conversions take the window's own coordinates, "regardless of the dpi awareness of
// the caller", and only a point on the window: inside it as its program sees it, or on
// the screen. Vista's, before Windows 8.1, are for DPI-aware callers only.
bool SimWindowSystem::LogicalToPhysicalPointForPerMonitorDPI(WindowHandle window,
                                                             Point* point) {
    if (point == nullptr || Find(window) == nullptr) return false;
    if (!perMonitorPointConversions && ThreadAwareness() == kDpiContextUnaware) return false;
    const int own = static_cast<int>(SeenDpi(OwnAwareness(window)));
    const Rect screen = ScreenRect(window);
    const auto toOwn = [&](int value) { return MulDivRounded(value, own, static_cast<int>(dpi)); };
    const Rect seen{toOwn(screen.left), toOwn(screen.top), toOwn(screen.right), toOwn(screen.bottom)};
    if (!seen.Contains(point->x, point->y)) return false;
    *point = {MulDivRounded(point->x, static_cast<int>(dpi), own),
              MulDivRounded(point->y, static_cast<int>(dpi), own)};
    return true;
}

bool SimWindowSystem::PhysicalToLogicalPointForPerMonitorDPI(WindowHandle window,
                                                             Point* point) {
    if (point == nullptr || Find(window) == nullptr) return false;
    if (!perMonitorPointConversions && ThreadAwareness() == kDpiContextUnaware) return false;
    if (!ScreenRect(window).Contains(point->x, point->y)) return false;
    const int own = static_cast<int>(SeenDpi(OwnAwareness(window)));
    *point = {MulDivRounded(point->x, own, static_cast<int>(dpi)),
              MulDivRounded(point->y, own, static_cast<int>(dpi))};
    return true;
}

std::uint32_t SimWindowSystem::GetWindowThreadProcessId(WindowHandle window) {
    const SimWindow* w = Find(TopLevelOf(window));
    return w != nullptr ? w->process : 0;
}

void SimWindowSystem::UserInput(WindowHandle window) {
    const WindowHandle topLevel = TopLevelOf(window);
    if (topLevel == 0) return;
    foregroundLock.lastInput = GetWindowThreadProcessId(topLevel);
    foreground_ = topLevel;
    PlaceInZOrder(topLevel, kHwndTop);
}

WindowHandle SimWindowSystem::CreateControl(const std::string& className,
                                            const std::string& text, std::uint32_t style,
                                            const Rect& rect, WindowHandle parent,
                                            int controlId) {
    SimWindow window;
    window.name = NameOf(parent) + "." + Signed(controlId);
    window.text = text;
    window.className = className;
    window.controlId = controlId;
    window.parent = parent;
    window.style = style;
    window.visible = (style & kWsVisible) != 0;
    window.rect = rect;
    journal_.Add("create " + window.name + " " + className + " " + text);
    return NewWindow(std::move(window));
}

bool SimWindowSystem::DestroyWindow(WindowHandle window) {
    journal_.Add("destroy " + NameOf(window));
    if (Find(window) == nullptr) return false;
    // Children go with their parent, as in Win32.
    std::vector<WindowHandle> children;
    for (const auto& [handle, w] : windows_) {
        if (w.parent == window) children.push_back(handle);
    }
    for (WindowHandle child : children) DestroyWindow(child);
    for (WindowHandle owned : std::vector<WindowHandle>(Find(window)->ownedWindows)) {
        DestroyWindow(owned);
    }
    std::erase_if(hotkeys_, [window](const RegisteredHotkey& h) { return h.window == window; });
    windows_.erase(window);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    std::erase_if(timers_, [window](const SimTimer& t) { return t.window == window; });
    if (foreground_ == window) foreground_ = 0;
    if (focus_ == window) focus_ = 0;
    return true;
}

bool SimWindowSystem::SetTimer(WindowHandle window, std::uintptr_t timerId, unsigned period) {
    journal_.Add("settimer " + NameOf(window) + " " + Number(timerId) + " " + Number(period));
    if (Find(window) == nullptr) return false;
    std::erase_if(timers_, [&](const SimTimer& t) {
        return t.window == window && t.id == timerId;
    });
    timers_.push_back({window, timerId, period,
                       clock_.Now() + std::max(period, kMinimumTimerPeriod)});
    return true;
}

bool SimWindowSystem::KillTimer(WindowHandle window, std::uintptr_t timerId) {
    journal_.Add("killtimer " + NameOf(window) + " " + Number(timerId));
    const auto removed = std::erase_if(timers_, [&](const SimTimer& t) {
        return t.window == window && t.id == timerId;
    });
    return removed != 0;
}

MenuHandle SimWindowSystem::GetSystemMenu(WindowHandle window, bool revert) {
    SimWindow* w = Find(window);
    if (w == nullptr) return 0;
    if (revert) {
        if (w->systemMenu != 0) menus_[w->systemMenu] = StandardSystemMenu();
        return 0;
    }
    if (w->systemMenu == 0) {
        w->systemMenu = nextHandle_;
        nextHandle_ += 4;
        menus_[w->systemMenu] = StandardSystemMenu();
    }
    return w->systemMenu;
}

bool SimWindowSystem::AppendMenuA(MenuHandle menu, std::uint32_t flags, std::uintptr_t itemId,
                                  const std::string& text) {
    journal_.Add("menu append " + Number(itemId) + " " + text);
    const auto found = menus_.find(menu);
    if (found == menus_.end()) return false;
    found->second.push_back({flags, itemId, (flags & kMfSeparator) ? "" : text});
    return true;
}

bool SimWindowSystem::InsertMenuA(MenuHandle menu, unsigned position, std::uint32_t flags,
                                  std::uintptr_t itemId, const std::string& text) {
    journal_.Add("menu insert " + Number(position) + " " + Number(itemId) + " " + text);
    const auto found = menus_.find(menu);
    if (found == menus_.end()) return false;
    std::vector<MenuItem>& items = found->second;
    const MenuItem item{flags & ~kMfByPosition, itemId, (flags & kMfSeparator) ? "" : text};
    if ((flags & kMfByPosition) == 0) {
        // By command: before the item with that id.
        const auto before = std::find_if(items.begin(), items.end(), [position](const MenuItem& m) {
            return m.id == position;
        });
        if (before == items.end()) return false;
        items.insert(before, item);
    } else {
        items.insert(items.begin() + std::min<std::size_t>(position, items.size()), item);
    }
    return true;
}

bool SimWindowSystem::RegisterHotKey(WindowHandle window, int id, std::uint32_t modifiers,
                                     std::uint32_t virtualKey) {
    const std::uint32_t chord = modifiers & ~kModNoRepeat;
    journal_.Add("hotkey register " + NameOf(window) + " " + Signed(id) + " " + Number(chord) +
                 " " + Number(virtualKey));
    const auto held = [&](const auto& other) {
        return other.first == chord && other.second == virtualKey;
    };
    const auto taken = [&](const RegisteredHotkey& h) {
        return (h.modifiers & ~kModNoRepeat) == chord && h.virtualKey == virtualKey;
    };
    if (std::any_of(hotkeysHeldElsewhere.begin(), hotkeysHeldElsewhere.end(), held) ||
        std::any_of(hotkeys_.begin(), hotkeys_.end(), taken)) {
        return false;
    }
    std::erase_if(hotkeys_,
                  [&](const RegisteredHotkey& h) { return h.window == window && h.id == id; });
    hotkeys_.push_back({window, id, modifiers, virtualKey});
    return true;
}

bool SimWindowSystem::UnregisterHotKey(WindowHandle window, int id) {
    journal_.Add("hotkey unregister " + NameOf(window) + " " + Signed(id));
    return std::erase_if(hotkeys_, [&](const RegisteredHotkey& h) {
               return h.window == window && h.id == id;
           }) != 0;
}

bool SimWindowSystem::TypeHotkey(std::uint32_t modifiers, std::uint32_t virtualKey) {
    for (const RegisteredHotkey& h : hotkeys_) {
        if ((h.modifiers & ~kModNoRepeat) != modifiers || h.virtualKey != virtualKey) continue;
        SimWindow* w = Find(h.window);
        if (w == nullptr || !w->procedure) return false;
        // The chord is input for the program that registered it, wherever the user types.
        foregroundLock.lastInput = GetWindowThreadProcessId(h.window);
        w->procedure(kWmHotKey, static_cast<WParam>(h.id),
                     static_cast<LParam>((virtualKey << 16) | modifiers));
        return true;
    }
    return false;
}

WindowHandle SimWindowSystem::CreateToolTip(WindowHandle owner) {
    SimWindow window;
    window.name = NameOf(owner) + ".tooltip";
    window.className = "tooltips_class32";
    window.visible = false;
    window.parent = 0;
    journal_.Add("create " + window.name);
    const WindowHandle handle = NewWindow(std::move(window));
    // Owned, it goes with its owner.
    if (SimWindow* o = Find(owner)) o->ownedWindows.push_back(handle);
    return handle;
}

bool SimWindowSystem::AddToolTip(WindowHandle toolTip, WindowHandle control,
                                 const std::string& text) {
    SimWindow* tip = Find(toolTip);
    if (tip == nullptr || Find(control) == nullptr) return false;
    tip->toolTexts[control] = text;
    return true;
}

int SimWindowSystem::LoadStringA(unsigned id, char* buffer, int size) {
    const auto found = strings.find(id);
    return CopyTruncated(found == strings.end() ? "" : found->second, buffer, size);
}

IconHandle SimWindowSystem::LoadIcon(unsigned id) { return 0x10000 + id; }

}  // namespace quillo::sim
