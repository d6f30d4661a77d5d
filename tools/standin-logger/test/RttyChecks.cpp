// The RTTY sets, the CW keyboard window and writelog.ini: where the windows stand, in
// which order EnumWindows meets them, and what their commands and keys do.
#include <string>
#include <vector>

#include "tools/standin-logger/test/Checks.h"
#include "tools/standin-logger/test/Finder.h"

namespace check {
namespace {

constexpr char kKeyboardTitle[] = "Transmitting from keyboard. Alt+K to close.";
constexpr char kReceiverTitle[] = "WriteLog RTTY Receiver";
constexpr char kRttyriteEnd[] = " - Rttyrite";
// Default for keys that are absent from the ini file, so that a removed section can be told from a
// saved position of 0 or a negative one.
constexpr int kMissing = -99999;

std::string SetName(int set) { return std::to_string(set); }

std::vector<HWND> Rttyrites() {
    return TopLevelWindows([](HWND window) {
        const std::string title = TitleOf(window);
        // Start of the last 11 characters, the length of the suffix. "Radio 0 - Rttyrite" has 18,
        // so the comparison starts at 7. The min keeps the subtraction from wrapping round on
        // shorter titles, and the test for 12 asks for at least one character before the suffix.
        const size_t end = title.size() - std::min(title.size(), sizeof kRttyriteEnd - 1);
        return title.size() >= 12 && title.compare(end, std::string::npos, kRttyriteEnd) == 0;
    });
}

std::vector<HWND> TitledExactly(const char* title) {
    return TopLevelWindows([&](HWND window) { return TitleOf(window) == title; });
}

// The stand-in names its Rttyrite windows "Radio K - Rttyrite".
HWND RttyriteOf(int set) {
    const std::string title = "Radio " + SetName(set) + kRttyriteEnd;
    const std::vector<HWND> found = TitledExactly(title.c_str());
    return found.empty() ? nullptr : found.front();
}

// The keyboard windows share one title, so the Rttyrite window that owns them tells the sets
// apart.
HWND KeyboardOf(int set) {
    const HWND rttyrite = RttyriteOf(set);
    for (HWND keyboard : TitledExactly(kKeyboardTitle)) {
        // Without the null test, a missing Rttyrite window would match a keyboard window that has
        // no owner.
        if (rttyrite != nullptr && GetWindow(keyboard, GW_OWNER) == rttyrite) return keyboard;
    }
    return nullptr;
}

// Compares the top-left corner only, in screen coordinates; a null window stands nowhere.
bool StandsAt(HWND window, standin::Point at) {
    RECT rect;
    return window != nullptr && GetWindowRect(window, &rect) && rect.left == at.x &&
           rect.top == at.y;
}

// Receivers share one title as well, so a set's receiver is known by the position the options give
// it. One that stands elsewhere is reported as missing, and the later checks that call this need
// the receivers to stay where they were placed.
HWND ReceiverOf(const Context& context, int set) {
    for (HWND receiver : TitledExactly(kReceiverTitle)) {
        if (StandsAt(receiver, context.options.receiverPos[set])) return receiver;
    }
    return nullptr;
}

// The sets of the windows in EnumWindows order, against the order the options ask for.
void ExpectOrder(Context& context, const std::string& kind, const std::vector<HWND>& windows,
                 HWND (*setWindow)(const Context&, int)) {
    const int sets = context.options.rttySets;
    // A wrong count ends the comparison here, which also keeps the index below within the list.
    if (static_cast<int>(windows.size()) != sets) {
        return context.Fail(std::to_string(windows.size()) + " " + kind + " windows, expected " +
                            std::to_string(sets));
    }
    for (int i = 0; i < sets; ++i) {
        // With two sets in reverse order, the first window met must belong to set 1 and the second
        // to set 0.
        const int set = context.options.rttyReverse ? sets - 1 - i : i;
        if (windows[i] != setWindow(context, set)) {
            context.Fail(kind + " window " + std::to_string(i) + " in Z order is not set " +
                         SetName(set) + "'s");
        }
    }
}

std::string IniPath() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, sizeof folder);
    return std::string(folder) + "\\writelog.ini";
}

// Must build the same names as the code that writes the file: set 0 gives "Scope" and set 1 gives
// "Scope2".
std::string Section(const char* base, int set) {
    return set == 0 ? base : base + std::to_string(set + 1);
}

bool IsVisible(HWND window) { return window != nullptr && IsWindowVisible(window); }

}  // namespace

void CheckRttyWindows(Context& context) {
    ExpectOrder(context, "Rttyrite", Rttyrites(),
                [](const Context&, int set) { return RttyriteOf(set); });
    // EnumWindows reports hidden windows too, so the keyboard windows are found here before
    // anything has opened them.
    ExpectOrder(context, "keyboard-transmit", TitledExactly(kKeyboardTitle),
                [](const Context&, int set) { return KeyboardOf(set); });
    ExpectOrder(context, "receiver", TitledExactly(kReceiverTitle), ReceiverOf);
    for (int set = 0; set < context.options.rttySets; ++set) {
        RECT rttyrite;
        RECT keyboard;
        // GetWindowRect fails on a null handle, so a window that was not found ends up in this
        // branch and its rectangle is not used.
        if (!GetWindowRect(RttyriteOf(set), &rttyrite) ||
            !GetWindowRect(KeyboardOf(set), &keyboard)) {
            context.Fail("set " + SetName(set) + " lacks its Rttyrite or keyboard window");
        } else if (!KeyboardFits(rttyrite, keyboard)) {
            context.Fail("set " + SetName(set) + "'s keyboard window is not where the panel looks");
        }
        if (GetDlgItem(KeyboardOf(set), 1000) == nullptr) {
            context.Fail("set " + SetName(set) + "'s keyboard window has no edit 1000");
        }
        if (GetDlgItem(ReceiverOf(context, set), 1032) == nullptr) {
            context.Fail("set " + SetName(set) + "'s receiver has no AFC control 1032");
        }
    }
}

// Compares the file with the windows as they stand now, so it has to run while they are still
// where they were when the logger wrote their positions.
void CheckWritelogIni(Context& context) {
    const std::string ini = IniPath();
    char file1[MAX_PATH] = "";
    GetPrivateProfileStringA("Recent File List", "File1", "", file1, sizeof file1, ini.c_str());
    if (file1 != context.options.log) context.Fail(std::string("File1 is '") + file1 + "'");
    const std::string folder = context.options.log.substr(0, context.options.log.rfind('\\'));
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        context.Fail("the log's folder " + folder + " is missing");
    }
    // Looks at the sets that are not in use as well, because their sections must be gone.
    for (int set = 0; set < standin::kMaxRadios; ++set) {
        const bool written = context.options.iniPositions && set < context.options.rttySets;
        const std::pair<std::string, HWND> kinds[] = {
            {Section("Rttyrite", set), written ? RttyriteOf(set) : nullptr},
            {Section("Scope", set), written ? ReceiverOf(context, set) : nullptr},
        };
        for (const auto& [section, window] : kinds) {
            const auto read = [&](const char* key) {
                // The call returns an unsigned number; the cast brings back negative positions,
                // such as those on a screen left of the main one, and the default.
                return static_cast<int>(
                    GetPrivateProfileIntA(section.c_str(), key, kMissing, ini.c_str()));
            };
            const standin::Point saved = {read("X"), read("Y")};
            // Without a written position both keys must be absent; a single one left over is a
            // failure.
            const bool right =
                written ? StandsAt(window, saved) : saved.x == kMissing && saved.y == kMissing;
            if (!right) {
                // Stays at 0,0 in the message when there is no window to measure.
                RECT rect{};
                if (window != nullptr) GetWindowRect(window, &rect);
                context.Fail("writelog.ini [" + section + "] holds " + std::to_string(saved.x) +
                             "," + std::to_string(saved.y) + ", its window stands at " +
                             std::to_string(rect.left) + "," + std::to_string(rect.top));
            }
        }
    }
}

// For each radio, asks for the keyboard window as the panel does and checks that the right one
// opens, takes typed text and goes away again. The mode in the radio's status text decides which
// window that is, or that none may open.
void CheckKeyboards(Context& context) {
    const std::vector<HWND> cwWindows = TopLevelWindows([](HWND window) {
        char name[128] = "";
        GetClassNameA(window, name, sizeof name);
        return std::string(name) == "QZVN_CW";
    });
    const HWND cw = cwWindows.empty() ? nullptr : cwWindows.front();
    const standin::CwWindow wanted = context.options.cw;
    // Each setting but None needs the window to exist, and Shown alone needs it to be visible. A
    // null handle counts as not visible, so None passes only when both tests agree.
    if ((cw != nullptr) != (wanted != standin::CwWindow::None) ||
        IsVisible(cw) != (wanted == standin::CwWindow::Shown)) {
        return context.Fail("the CW keyboard window is not as the options say");
    }
    for (int r = 0; r < context.options.radios; ++r) {
        const std::string& status = context.options.status[r];
        const bool cwMode = status.find("CW") != std::string::npos;
        // CW is looked for first, so a status text that holds both words counts as CW.
        const bool rttyMode = !cwMode && status.find("FSK") != std::string::npos;
        // An FSK radio beyond the last RTTY set has no keyboard window, so it is treated like a
        // radio in another mode: nothing may open.
        const HWND keyboard = rttyMode && r < context.options.rttySets ? KeyboardOf(r) : nullptr;
        const HWND target = cwMode ? cw : keyboard;
        const std::string role = "entry" + std::to_string(r);
        // The command posted below carries no radio number, so this radio gets the focus first,
        // and the wait makes sure the change has happened.
        context.Click(context.Entry(r), role, MK_LBUTTON, 0);
        if (!WaitForFocus(context, r)) return;
        // A CW window left visible, by the options for instance, would pass for one that the
        // command opened.
        if (cw != nullptr) ShowWindow(cw, SW_HIDE);
        // What the panel sends before it types: Alt+K to the entry window, then the command.
        context.Post(context.Entry(r), role, WM_SYSCHAR, 'k', 0x28000001);
        context.Post(context.main, "main", WM_COMMAND, 65756, 0);
        if (target == nullptr) {
            // That no window opens cannot be polled for, as it is true from the start. The barrier
            // waits until the logger has handled both messages, and only then does a hidden window
            // mean anything.
            context.Barrier();
            if (IsVisible(cw) || IsVisible(KeyboardOf(r))) {
                context.Fail("radio " + std::to_string(r) + " '" + status +
                             "' opened a keyboard window");
            }
            continue;
        }
        if (!PollUntil([&] { return IsVisible(target); })) {
            context.Fail("radio " + std::to_string(r) + "'s keyboard window did not open");
            continue;
        }
        SetForegroundWindow(target);  // as the panel does before it types
        // The CW window takes the characters itself, while an RTTY keyboard window takes them in
        // its edit control; the role below must name the same receiver for the journal to match.
        const HWND typedInto = cwMode ? target : GetDlgItem(target, 1000);
        const HWND textOf = GetDlgItem(target, 1000);  // both show what they were sent there
        const std::string typedRole = cwMode ? "cw" : "kbd" + std::to_string(r) + "/1000";
        for (const char c : {'C', 'Q'}) context.Post(typedInto, typedRole, WM_CHAR, c, 1);
        // Posted characters arrive some time later, so the text is polled. Only its last two
        // characters count, which lets earlier text stand before them.
        if (!PollUntil([&] {
                const std::string text = ControlText(textOf);
                return text.size() >= 2 && text.compare(text.size() - 2, 2, "CQ") == 0;
            })) {
            context.Fail("'CQ' did not reach radio " + std::to_string(r) + "'s keyboard window");
        }
        if (cwMode) {
            // The CW window is hidden directly; the Alt+K check below is for the RTTY keyboard
            // windows.
            ShowWindow(cw, SW_HIDE);
        } else {
            context.Post(typedInto, typedRole, WM_SYSKEYDOWN, 'K', 0x28000001);
            if (!PollUntil([&] { return !IsVisible(target); })) {
                context.Fail("Alt+K left radio " + std::to_string(r) + "'s keyboard window open");
            }
        }
    }
}

void CheckRttyriteCopy(Context& context) {
    for (int set = 0; set < context.options.rttySets; ++set) {
        if (OpenClipboard(nullptr)) {
            // Emptied before each copy, so that text from an earlier run cannot pass for this
            // set's.
            EmptyClipboard();
            CloseClipboard();
        }
        context.Post(RttyriteOf(set), "rttyrite" + SetName(set), WM_COMMAND, 57634, 0);
        const std::string start = "Radio " + SetName(set) + "\r\n";
        // A clipboard that is busy or holds no text reads as "", which does not match, so the poll
        // goes on.
        if (!PollUntil([&] { return ClipboardText().value_or("").rfind(start, 0) == 0; })) {
            context.Fail("Edit/Copy of set " + SetName(set) + " left '" +
                         ClipboardText().value_or("") + "' on the clipboard");
        }
    }
}

void CheckAfc(Context& context) {
    if (context.options.rttySets == 0) return;
    const HWND afc = GetDlgItem(ReceiverOf(context, 0), 1032);
    if (afc == nullptr) return context.Fail("no AFC control 1032 in set 0's receiver");
    // Two presses and one release, as the panel's AFC macro sends them.
    context.Post(afc, "rx0/1032", WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // Together with the press above, the control gets down, down, up.
    context.Click(afc, "rx0/1032", MK_LBUTTON, 0);
    // The control sends this message to its receiver window by itself, so Post does not note it
    // and it is added by hand, after the click that causes it. BN_CLICKED is 0, which leaves the
    // plain control id in wParam.
    context.expected.push_back(
        {"rx0", "WM_COMMAND", 1032, reinterpret_cast<unsigned long long>(afc)});
    // No answer in time compares unequal to BST_CHECKED, so it counts as not yet on and the poll
    // asks again.
    if (!PollUntil([&] { return Ask(afc, BM_GETCHECK, 0, 0) == BST_CHECKED; })) {
        context.Fail("the AFC control did not turn on");
    }
}

}  // namespace check
