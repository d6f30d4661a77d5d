/*
 * Looks up the logger's windows from another process and reads what they show: titles, control
 * texts, screen pixels and the clipboard. The searches by title go through TopLevelWindows, which
 * keeps the order of EnumWindows, and those that return one window take the first match.
 * FindEntryBar starts from the main window or the floating frame and goes down by control id. A
 * search without a match gives a null handle, an empty list or an empty optional, so callers can
 * poll it.
 */
#include "tools/standin-logger/test/Finder.h"

#include <algorithm>
#include <cstring>

namespace check {
namespace {

// One byte goes to the closing null, so TitleOf returns at most 127 characters of a longer title.
constexpr int kTitleBuffer = 128;  // what the panel reads of a title
constexpr UINT kAnswerMs = 5000;

HWND FindFloatingFrame() {
    const std::vector<HWND> frames = TopLevelWindows([](HWND window) {
        const std::string title = TitleOf(window);
        return title == "Qso Entry" || title == "QSO Entry";
    });
    return frames.empty() ? nullptr : frames.front();
}

}  // namespace

std::string TitleOf(HWND window) {
    char title[kTitleBuffer] = "";
    return std::string(title, GetWindowTextA(window, title, sizeof title));
}

std::vector<HWND> TopLevelWindows(const std::function<bool(HWND)>& test) {
    struct Search {
        const std::function<bool(HWND)>* test;
        std::vector<HWND> found;
    } search{&test, {}};
    // EnumWindows takes a plain function pointer, so the lambda can capture nothing and gets the
    // test and the result list through its LPARAM. The call returns only after the last window, so
    // the local struct outlives its use.
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto& s = *reinterpret_cast<Search*>(data);
            if ((*s.test)(window)) s.found.push_back(window);
            // TRUE keeps the enumeration going; FALSE would end it at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindMainWindow() {
    const std::vector<HWND> found = TopLevelWindows(
        [](HWND window) { return TitleOf(window).find(" - WriteLog") != std::string::npos; });
    return found.empty() ? nullptr : found.front();
}

HWND FindByTitlePrefix(const std::string& prefix) {
    const std::vector<HWND> found =
        TopLevelWindows([&](HWND window) { return TitleOf(window).rfind(prefix, 0) == 0; });
    return found.empty() ? nullptr : found.front();
}

std::optional<FoundBar> FindEntryBar(HWND main) {
    using standin::BarPlace;
    struct Way {
        BarPlace place;
        bool inFrame;
        int dockBar;  // 0: the bar is a child of the window itself
        int bar;
    };
    constexpr Way kWays[] = {
        {BarPlace::Main, false, 0, 39402},         {BarPlace::Bottom, false, 59422, 39402},
        {BarPlace::Top, false, 59419, 59402},      {BarPlace::Right, false, 59421, 59402},
        {BarPlace::Left, false, 59420, 59402},     {BarPlace::Float, true, 0, 39402},
        {BarPlace::FloatDock, true, 59423, 59402},
    };
    const HWND frame = FindFloatingFrame();
    // The first way that leads to a bar wins, so the order of the table decides when more than one
    // would match.
    for (const Way& way : kWays) {
        const HWND parent = way.inFrame ? frame : main;
        // Without a floating frame the parent is null; GetDlgItem then finds nothing, and the two
        // floating ways are passed over.
        const HWND holder = way.dockBar == 0 ? parent : GetDlgItem(parent, way.dockBar);
        if (HWND bar = holder == nullptr ? nullptr : GetDlgItem(holder, way.bar)) {
            return FoundBar{bar, way.place};
        }
    }
    return std::nullopt;
}

// Takes a keyboard window at its normal offset on both axes, or pushed back onto the screen along
// one axis while the other still fits. With a frame of 4, a caption of 23 and a menu of 20, an
// Rttyrite window at 100,100 wants its keyboard at 104,147.
bool KeyboardFits(const RECT& rttyrite, const RECT& keyboard) {
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int below = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + frame;
    const int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    const int width = keyboard.right - keyboard.left;
    const int height = keyboard.bottom - keyboard.top;
    const bool topsFit = keyboard.top == rttyrite.top + below;
    const bool leftsFit = keyboard.left == rttyrite.left + frame;
    if (topsFit) {
        // On a screen 1920 wide, an Rttyrite window at left 1500 with a frame of 4 and a keyboard
        // 600 wide would reach 2104, so a keyboard whose right edge is at 1920 fits as well.
        return leftsFit ||
               (rttyrite.left + frame + width > screenWidth && keyboard.right == screenWidth);
    }
    // Only the height is off here, so the left edge must match exactly. The top may differ when
    // the Rttyrite window starts above the screen or the keyboard would run past its bottom.
    return leftsFit &&
           ((rttyrite.top < 0 && keyboard.top < below) ||
            (rttyrite.top + below + height > screenHeight && keyboard.bottom == screenHeight));
}

std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // A logger that stopped answering must not stop the checks.
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs,
                             &result)) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

std::string ControlText(HWND control) {
    char text[1024] = "";
    const LRESULT length =
        Ask(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)).value_or(0);
    // Keeps the length within the buffer whatever number the other program answers.
    return std::string(text, std::clamp<LRESULT>(length, 0, sizeof text - 1));
}

COLORREF ScreenPixel(int x, int y) {
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

std::optional<std::string> ClipboardText() {
    // Opening fails while another window has the clipboard open; the caller gets nothing and may
    // try again.
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            // The size of the memory block bounds the search for the closing null, in case the
            // text has none.
            text = std::string(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace check
