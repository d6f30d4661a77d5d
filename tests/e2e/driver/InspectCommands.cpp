// Commands that read: find, rect, children, text, entries, pixel, resources, and send,
// which asks a control what only a message tells (a hotkey control's chord).
#include <cstdio>

#include "CommandSupport.h"
#include "Commands.h"
#include "ProcessCounts.h"
#include "Probes.h"

namespace driver {
namespace {

// Where a child lies in its parent's client area.
RECT RectInParent(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // A RECT is two POINTs in a row, hence the 2: both corners move from screen to client
    // coordinates. With the parent's client area starting at 100,200 on the screen, a child at
    // 130,250 comes out at 30,50.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

int FindCommand(const Arguments& arguments) {
    // Called for its checks and messages only: the loop below searches again and prints every
    // match, not just the first.
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    // Tab-separated: handle, process id, image name, class, title.
    for (const HWND window : FindWindows(arguments.selector)) {
        // An image name that cannot be read leaves its column empty, so the others keep their
        // places. The title stands last, where a tab inside it shifts no other column.
        const DWORD pid = WindowProcess(window);
        std::printf("%s\t%lu\t%s\t%s\t%s\n", HandleText(window).c_str(),
                    static_cast<unsigned long>(pid), ProcessImageName(pid).c_str(),
                    WindowClass(window).c_str(), WindowTitle(window).c_str());
    }
    return kDone;
}

int RectCommand(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    RECT window{};
    RECT client{};
    POINT origin{0, 0};
    GetWindowRect(target.window, &window);
    GetClientRect(target.window, &client);
    // The client area's own 0,0 becomes its place on the screen. A window at 100,100 with a left
    // border of 8 and a top edge of 31 gives 108,131.
    ClientToScreen(target.window, &origin);
    // The window's edges on the screen; the client area's screen origin and size.
    std::printf("window %ld %ld %ld %ld\n", window.left, window.top, window.right, window.bottom);
    // GetClientRect sets left and top to 0, so right and bottom are the width and height.
    std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return kDone;
}

// Lists direct children only, hidden ones included; for controls inside a nested child, that child
// must be the target.
int ChildrenCommand(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    // Tab-separated: id, class, style, x, y, width, height, text; in z-order.
    for (HWND child = GetWindow(target.window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = RectInParent(child);
        // The text is asked of each child by message, so a child that does not answer costs the
        // whole wait and then shows an empty last column.
        std::printf("%d\t%s\t0x%08lx\t%ld\t%ld\t%ld\t%ld\t%s\n", GetDlgCtrlID(child),
                    WindowClass(child).c_str(),
                    static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)), rect.left,
                    rect.top, rect.right - rect.left, rect.bottom - rect.top,
                    WindowText(child).c_str());
    }
    return kDone;
}

int TextCommand(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    // An empty line stands both for an empty text and for a window that did not answer.
    std::printf("%s\n", WindowText(target.window).c_str());
    return kDone;
}

int EntriesCommand(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    const std::optional<std::vector<std::string>> entries = ListEntries(target.window);
    // A list with no entries is no failure: it prints nothing and returns kDone.
    if (!entries) return Report(kNotThere, HandleText(target.window) + " gave no list of entries");
    for (const std::string& entry : *entries) std::printf("%s\n", entry.c_str());
    return kDone;
}

// Needs no window: X and Y are screen coordinates and the selector is not used. It reads what the
// screen shows there, so another window lying on top is what gets read.
int PixelCommand(const Arguments& arguments) {
    const auto point = ValuesOf(arguments.words, 0, 2);
    if (!point) return Report(kUsage, "pixel needs X Y");
    const auto colour = ScreenPixel(static_cast<int>((*point)[0]), static_cast<int>((*point)[1]));
    if (!colour) return Report(kNotThere, "no screen pixel at " + arguments.words[0] + " " +
                                              arguments.words[1]);
    std::printf("%s\n", colour->c_str());
    return kDone;
}

int SendCommand(const Arguments& arguments) {
    // The words are read before the window is looked for, so a wrong command line returns kUsage
    // even when no window matches.
    const std::optional<MessageWords> sent = MessageOf(arguments.words);
    if (!sent) return Report(kUsage, "send needs MESSAGE [WPARAM [LPARAM]]");
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    // Both parameters go out as the numbers given; no buffer is set up for a message that wants a
    // pointer to one.
    const std::optional<LRESULT> answer =
        SendBounded(target.window, sent->message, sent->wParam, sent->lParam);
    if (!answer) return Report(kNotThere, HandleText(target.window) + " did not answer in time");
    // The answer is widened with its sign, so -1 (LB_ERR, CB_ERR) prints as 0x followed by sixteen
    // f's.
    std::printf("0x%llx\n", static_cast<unsigned long long>(*answer));
    return kDone;
}

// The counts are for the whole process that owns the window, not for the window alone.
int ResourcesCommand(const Arguments& arguments) {
    const Target target = FindTarget(arguments);
    if (target.window == nullptr) return target.failure;
    std::string error;
    // All three counts or none: when one cannot be had, nothing is printed on stdout and `error`
    // holds the reason.
    const auto counts = CountProcessResources(WindowProcess(target.window), &error);
    if (!counts) return Report(kNotThere, error);
    // What was counted, how many, and how they were counted.
    std::printf("gdi %lu %s\n", counts->gdi.value, counts->gdi.how.c_str());
    std::printf("user %lu %s\n", counts->user.value, counts->user.how.c_str());
    std::printf("handles %lu %s\n", counts->handles.value, counts->handles.how.c_str());
    return kDone;
}

}  // namespace driver
