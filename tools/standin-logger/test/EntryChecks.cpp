// The main window, the entry bar, its status texts and which entry window has the focus.
#include <algorithm>
#include <string>

#include "tools/standin-logger/DpiAwareness.h"
#include "tools/standin-logger/test/Checks.h"
#include "tools/standin-logger/test/Finder.h"

namespace check {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Which radios' entry windows are white, as a string of 0 and 1 for the messages.
std::string WhiteEntries(const Context& context) {
    // The screen's pixel under each window's corner: on a scaled display a checker that is
    // not DPI aware reads rectangles in 96-dpi coordinates and the screen in its own pixels.
    const standin::DisplayPixels displayPixels;
    std::string pattern;
    for (int r = 0; r < context.options.radios; ++r) {
        RECT rect;
        GetWindowRect(context.Entry(r), &rect);
        pattern += ScreenPixel(rect.left, rect.top) == kWhite ? '1' : '0';
    }
    return pattern;
}

std::string Pattern(int radios, int focus) {
    std::string pattern(radios, '0');
    if (focus >= 0) pattern[focus] = '1';
    return pattern;
}

}  // namespace

void CheckMainWindow(Context& context) {
    PollUntil([&] { return (context.main = FindMainWindow()) != nullptr; });
    if (context.main == nullptr) return context.Fail("no window whose title has ' - WriteLog'");
    if (TitleOf(context.main) != context.options.title) {
        context.Fail("main window titled '" + TitleOf(context.main) + "'");
    }
}

void CheckEntryBar(Context& context) {
    const std::optional<FoundBar> found = FindEntryBar(context.main);
    if (!found) return context.Fail("no entry bar by any of the seven ways");
    context.entryBar = found->bar;
    if (found->place != context.options.bar) {
        context.Fail(std::string("entry bar found as '") + standin::BarPlaceName(found->place) +
                     "', expected '" + standin::BarPlaceName(context.options.bar) + "'");
    }
    const int radios = context.options.radios;
    for (int r = 0; r < radios; ++r) {
        char status[32] = "";  // what the panel reads of a status text
        GetDlgItemTextA(context.entryBar, 1200 + r, status, sizeof status);
        if (context.Entry(r) == nullptr) {
            context.Fail("no entry window " + std::to_string(1100 + r));
        }
        if (status != context.options.status[r].substr(0, 31)) {
            context.Fail("status text " + std::to_string(1200 + r) + " reads '" + status + "'");
        }
    }
    if (radios < standin::kMaxRadios && context.Entry(radios) != nullptr) {
        context.Fail("an entry window " + std::to_string(1100 + radios) + " beyond the radios");
    }
}

bool WaitForFocus(Context& context, int radio) {
    const std::string wanted = Pattern(context.options.radios, radio);
    if (PollUntil([&] { return WhiteEntries(context) == wanted; })) return true;
    context.Fail("white entry windows " + WhiteEntries(context) + ", expected " + wanted);
    return false;
}

void CheckFocusPixels(Context& context) { WaitForFocus(context, context.options.focus); }

void CheckFocusMoves(Context& context) {
    const int last = context.options.radios - 1;
    // Keys go to whichever entry window the panel addresses; the focus moves from the
    // focused one, and stops at the first and last radio.
    struct Step {
        int target;
        UINT message;
        WPARAM key;
    };
    const Step steps[] = {
        {0, WM_KEYDOWN, VK_DOWN},  {last, WM_KEYDOWN, VK_UP}, {0, WM_KEYDOWN, VK_UP},
        {last, WM_LBUTTONDOWN, 0}, {0, WM_KEYDOWN, VK_DOWN},
    };
    int focus = context.options.focus;
    for (const Step& step : steps) {
        const HWND entry = context.Entry(step.target);
        const std::string role = "entry" + std::to_string(step.target);
        if (step.message == WM_LBUTTONDOWN) {
            context.Click(entry, role, MK_LBUTTON, 0);
            focus = step.target;
        } else {
            context.Post(entry, role, WM_KEYDOWN, step.key, 1);
            const int moved = focus < 0 ? step.target : focus + (step.key == VK_DOWN ? 1 : -1);
            focus = std::max(0, std::min(last, moved));
        }
        if (!WaitForFocus(context, focus)) return;
    }
}

}  // namespace check
