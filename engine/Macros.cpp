#include "engine/Macros.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "engine/ActiveRadio.h"
#include "engine/Discovery.h"
#include "engine/LoggerCommands.h"
#include "engine/Snapshot.h"
#include "platform/Win32Constants.h"
#include "store/Numbers.h"

namespace quillo {
namespace {

// The logger's menu commands, as its catalogue names them.
constexpr WParam kClearQso = 101;            // "Entry/Clear QSO"
constexpr WParam kAutoRescore = 121;         // "Contest/Set for Auto Rescoring..."
constexpr WParam kDeleteQso = 152;           // "Edit/Delete QSO"
constexpr WParam kUndoLastQso = 153;         // "Edit/Undo Last QSO"
constexpr WParam kSendPacketSpot = 157;      // "Entry/Send Packet Spot..."
constexpr WParam kEnterSendsExchange = 180;  // "Entry/Enter sends exch/QRZ"
constexpr WParam kAddToBandMap = 195;        // "Entry/Add to Band Map"
constexpr WParam kF11 = 73725;               // the F11 accelerator
// Commands the catalogue does not list, posted all the same.
constexpr WParam kCwSpeedUp = 8993;
constexpr WParam kCwSpeedDown = 8994;
constexpr WParam kPhoneShiftKeyBase = 32872;  // + the macro number: 43 posts 32915

// The logger gets a moment to open its box before the box is searched.
constexpr unsigned kBoxPause = 25;
// Keys are spaced so that the logger sees a press and then a release.
constexpr unsigned kKeyPause = 20;
// The RTTY keyboard window must be in front before it takes Alt+K.
constexpr unsigned kKeyboardFrontPause = 500;

// Controls of the "WAE" QTC window.
constexpr int kQtcNumberControl = 1;
constexpr int kQtcStopControl = 1003;
// The stop key's lParam as the QTC window has always been sent it: repeat 1, bit 27 set.
constexpr LParam kQtcStopFlags = 0x08000001;

constexpr int kXmitOnMacro = 6;

void Pause(const CommandContext& context, unsigned milliseconds) {
    context.platform.system.Sleep(milliseconds);
}

void PostCommand(const CommandContext& context, WParam command) {
    context.Post(context.windows().mainWindow, kWmCommand, command, 0);
}

// The entry window is looked up for each message, so a change of radio is followed.
void PostToEntry(const CommandContext& context, MessageId message, WParam wParam,
                 LParam lParam) {
    context.Post(context.EntryWindow(context.activeRadio), message, wParam, lParam);
}

WindowHandle KeyboardWindow(const CommandContext& context) {
    return RttyKeyboardWindowFor(context.windows(), context.contest, context.activeRadio);
}

WindowHandle TitledWindow(const CommandContext& context, std::string_view prefix) {
    return FindWindowByTitlePrefix(context.platform, context.logger.titleSearch, prefix);
}

void ClickControl(const CommandContext& context, std::string_view titlePrefix, int control) {
    const WindowHandle button =
        context.platform.windows.GetDlgItem(TitledWindow(context, titlePrefix), control);
    if (button == 0) return;
    context.Post(button, kWmLButtonDown, kMkLButton, 1);
    context.Post(button, kWmLButtonUp, kMkLButton, 1);
}

template <typename Row, std::size_t N>
const Row* RowOf(const Row (&rows)[N], int macro) {
    const auto found = std::find_if(std::begin(rows), std::end(rows),
                                    [macro](const Row& row) { return row.macro == macro; });
    return found != std::end(rows) ? &*found : nullptr;
}

// Macros 10 and 13 to 16: a command that opens a box in the logger, then a button of it.
struct BoxAnswer {
    int macro;
    WParam command;
    std::string_view titlePrefix;
    int button;
};
constexpr BoxAnswer kBoxAnswers[] = {
    {10, kUndoLastQso, "WriteLog", kIdYes},
    {13, kSendPacketSpot, "Edit Packet Spot", kIdOk},
    {14, kDeleteQso, "WriteLog", kIdYes},
    {15, kAutoRescore, "WriteLog", kIdYes},
    {16, kAutoRescore, "WriteLog", kIdNo},
};

// Macros 12 and 39 to 42: a key pressed and released in the entry window once the logger
// has its entry focus back; "CtlEnter" turns "Enter sends exch/QRZ" over around it. The
// releases carry Enter's scan code 0x1C for every key but Insert, as the logger expects.
struct KeyPress {
    int macro;
    WParam key;
    LParam down;
    LParam up;
    bool turnEnterSends;
};
constexpr KeyPress kKeyPresses[] = {
    {12, kVkReturn, 0, 0xC01C0001, false},
    {39, kVkInsert, 0x01520001, 0xC1520001, false},
    {40, kVkReturn, 0x001C0001, 0xC01C0001, true},
    {41, kVkNumpad7, 0, 0xC01C0001, false},
    {42, kVkNumpad1, 0, 0xC01C0001, false},
};

// Macros 18, 19 and 31: one key to the entry window.
struct EntryKey {
    int macro;
    MessageId message;
    WParam key;
    LParam lParam;
};
constexpr EntryKey kEntryKeys[] = {
    {18, kWmSysKeyDown, 'R', 0x20100001},  // Alt+R: receive QTC
    {19, kWmSysKeyDown, 'S', 0x20100001},  // Alt+S: send QTC
    {31, kWmKeyDown, kVkF1, 1},
};

// Macros 53 to 79: Rttyrite's own menu commands, not the logger's.
constexpr int kFirstRttyriteMacro = 53;
constexpr std::array<WParam, 27> kRttyriteCommands = {
    32776, 32777, 32778, 32779, 32780,  // 45, 50, 57, 75 and 110 baud
    32825, 32826, 32827, 32829,         // BPSK, QPSK U, QPSK L, CW
    32802, 32804, 32820, 32821,         // sound board AFSK, FSK; stereo AFSK, FSK
    32789, 32790,                       // normal, reverse
    32785, 32772, 32773, 32774, 32775,  // port none, 1 to 4
    32805, 32806, 32807, 32808,         // ports 5 to 8
    32831, 32832, 32833,                // custom TU 1 to 3
};

void AnswerBox(const CommandContext& context, int macro) {
    const BoxAnswer* box = RowOf(kBoxAnswers, macro);
    if (box == nullptr) return;
    PostCommand(context, box->command);
    Pause(context, kBoxPause);
    ClickControl(context, box->titlePrefix, box->button);
}

void PressKey(const CommandContext& context, int macro) {
    const KeyPress* press = RowOf(kKeyPresses, macro);
    if (press == nullptr) return;
    Pause(context, kKeyPause);
    if (press->turnEnterSends) PostCommand(context, kEnterSendsExchange);
    PostCommand(context, kGotoQso);
    PostToEntry(context, kWmKeyDown, press->key, press->down);
    Pause(context, kKeyPause);
    PostToEntry(context, kWmKeyUp, press->key, press->up);
    if (press->turnEnterSends) PostCommand(context, kEnterSendsExchange);
}

void PostEntryKey(const CommandContext& context, int macro) {
    if (const EntryKey* key = RowOf(kEntryKeys, macro)) {
        PostToEntry(context, key->message, key->key, key->lParam);
    }
}

void NextEntryWindow(const CommandContext& context, int) {
    PostToEntry(context, kWmKeyDown, kVkDown, 1);
    context.Refresh();
}

// Macros 2 to 5: the logger moves its focus one entry window per arrow key, so the keys
// count the active radio towards the target; every key goes to the target window.
void MoveToEntryWindow(const CommandContext& context, int macro) {
    const int target = macro - 2;
    const WindowHandle window = context.EntryWindow(target);
    if (window == 0) return;
    for (; context.activeRadio > target; --context.activeRadio) {
        context.Post(window, kWmKeyDown, kVkUp, 1);
    }
    for (; context.activeRadio < target; ++context.activeRadio) {
        context.Post(window, kWmKeyDown, kVkDown, 1);
    }
    context.Refresh();
}

void XmitOn(const CommandContext& context, int) {
    PostToEntry(context, kWmSysChar, kAltKChar, kAltChordFlags);
    PostCommand(context, kCwKeyboard);
    WindowSystem& windows = context.platform.windows;
    if (context.operatingMode == kModeCw) {
        windows.SetForegroundWindow(context.windows().cwKeyboardWindow);
    } else if (context.operatingMode == kModeRtty) {
        windows.SetForegroundWindow(KeyboardWindow(context));
    }
}

void XmitOff(const CommandContext& context, int) {
    WindowSystem& windows = context.platform.windows;
    if (context.operatingMode == kModeCw) {
        windows.ShowWindow(context.windows().cwKeyboardWindow, kSwHide);
    } else if (context.operatingMode == kModeRtty) {
        const WindowHandle keyboard = KeyboardWindow(context);
        windows.SetForegroundWindow(keyboard);
        Pause(context, kKeyboardFrontPause);
        context.Post(windows.GetDlgItem(keyboard, kRttyKeyboardEditId), kWmSysChar, kAltKChar,
                     kAltChordFlags);
    }
}

void NextEntryField(const CommandContext& context, int) {
    PostCommand(context, kGotoQso);
    PostToEntry(context, kWmKeyDown, kVkTab, 1);
}

void MapAndClear(const CommandContext& context, int) {
    PostCommand(context, kAddToBandMap);
    PostCommand(context, kClearQso);
}

// Radio 0 moves down to radio 1 and radio 1 up to radio 0; radios 2 and 3 stay.
void Toggle(const CommandContext& context, int) {
    if (context.activeRadio == 0) PostToEntry(context, kWmKeyDown, kVkDown, 1);
    if (context.activeRadio == 1) PostToEntry(context, kWmKeyDown, kVkUp, 1);
    context.Refresh();
}

void CqAndSwitch(const CommandContext& context, int macro) {
    PostCommand(context, kF11);
    Pause(context, kBoxPause);
    Toggle(context, macro);
}

// Escape goes to the window that is typing, or to the logger when that one is not shown.
void Escape(const CommandContext& context, int) {
    WindowSystem& windows = context.platform.windows;
    WindowHandle typing = 0;
    if (context.operatingMode == kModeCw) typing = context.windows().cwKeyboardWindow;
    if (context.operatingMode == kModeRtty) {
        typing = windows.GetDlgItem(KeyboardWindow(context), kRttyKeyboardEditId);
    }
    const bool shown = typing != 0 && windows.IsWindowVisible(typing);
    context.Post(shown ? typing : context.windows().mainWindow, kWmKeyDown, kVkEscape, 0);
}

// Macros 20 to 29: the digit keys "1" to "9" and then "0" for QTC 10.
void QtcNumber(const CommandContext& context, int macro) {
    const WParam digit = static_cast<WParam>('0' + (macro - 19) % 10);
    const WindowHandle qtc = TitledWindow(context, "WAE");
    context.Post(context.platform.windows.GetDlgItem(qtc, kQtcNumberControl), kWmSysKeyDown,
                 digit, kAltChordFlags);
}

void StopQtc(const CommandContext& context, int) {
    const WindowHandle qtc = TitledWindow(context, "WAE");
    context.Post(context.platform.windows.GetDlgItem(qtc, kQtcStopControl), kWmKeyDown,
                 kVkEscape, kQtcStopFlags);
}

// The receiver's AFC button takes two presses and one release.
void CheckAfc(const CommandContext& context, int) {
    const WindowHandle receiver =
        RttyReceiverWindowFor(context.windows(), context.contest, context.activeRadio);
    const WindowHandle afc = context.platform.windows.GetDlgItem(receiver, kRttyAfcControlId);
    context.Post(afc, kWmLButtonDown, kMkLButton, 0);
    context.Post(afc, kWmLButtonDown, kMkLButton, 0);
    context.Post(afc, kWmLButtonUp, kMkLButton, 0);
}

void TopTune(const CommandContext& context, int) {
    SetTuningWindowsOnTop(context.platform, true);
}
void BottomTune(const CommandContext& context, int) {
    SetTuningWindowsOnTop(context.platform, false);
}
void Snapshot(const CommandContext& context, int) { SaveRttyriteSnapshot(context); }
void CwSpeedUp(const CommandContext& context, int) { PostCommand(context, kCwSpeedUp); }
void CwSpeedDown(const CommandContext& context, int) { PostCommand(context, kCwSpeedDown); }

void PhoneShiftKey(const CommandContext& context, int macro) {
    PostCommand(context, kPhoneShiftKeyBase + static_cast<WParam>(macro));
}

void RttyriteCommand(const CommandContext& context, int macro) {
    const auto index = static_cast<std::size_t>(macro - kFirstRttyriteMacro);
    if (index >= kRttyriteCommands.size()) return;
    context.Post(ActiveRttyriteWindow(context), kWmCommand, kRttyriteCommands[index], 0);
}

using MacroAction = void (*)(const CommandContext&, int macro);

struct MacroRange {
    int first;
    int last;
    MacroAction run;
};

constexpr MacroRange kMacros[] = {
    {1, 1, NextEntryWindow},
    {2, 5, MoveToEntryWindow},
    {6, 6, XmitOn},
    {7, 7, XmitOff},
    {8, 8, NextEntryField},
    {9, 9, MapAndClear},
    {10, 10, AnswerBox},
    {11, 11, CqAndSwitch},
    {12, 12, PressKey},
    {13, 16, AnswerBox},
    {17, 17, Escape},
    {18, 19, PostEntryKey},
    {20, 29, QtcNumber},
    {30, 30, StopQtc},
    {31, 31, PostEntryKey},
    {32, 32, CheckAfc},
    {33, 33, TopTune},
    {34, 34, BottomTune},
    {35, 35, Snapshot},
    {36, 36, CwSpeedUp},
    {37, 37, CwSpeedDown},
    {38, 38, Toggle},
    {39, 42, PressKey},
    {43, 52, PhoneShiftKey},
    {53, 79, RttyriteCommand},
};

// The ranges follow each other without a gap from macro 1 to macro 79.
constexpr bool CoversOneToSeventyNine() {
    int next = 1;
    for (const MacroRange& range : kMacros) {
        if (range.first != next || range.last < range.first) return false;
        next = range.last + 1;
    }
    return next == 80;
}
static_assert(CoversOneToSeventyNine());
static_assert(kFirstRttyriteMacro + kRttyriteCommands.size() == 80);

}  // namespace

int RunMacro(const CommandContext& context, std::string_view text) {
    const std::int64_t number = ReadLeadingInt32(text, 10).value;
    for (const MacroRange& range : kMacros) {
        if (number >= range.first && number <= range.last) {
            range.run(context, static_cast<int>(number));
            break;
        }
    }
    // Xmit On leaves the keyboard window in front: the press must not take the focus back.
    return number == kXmitOnMacro ? 0 : 1;
}

int PostLoggerCommand(const CommandContext& context, std::string_view text) {
    PostCommand(context, static_cast<WParam>(ReadLeadingInt32(text, 10).value));
    return 1;
}

WindowHandle ActiveRttyriteWindow(const CommandContext& context) {
    return RttyriteWindowFor(context.windows(), context.activeRadio);
}

}  // namespace quillo
