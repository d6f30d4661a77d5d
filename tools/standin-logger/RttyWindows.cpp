#include "tools/standin-logger/RttyWindows.h"

#include <cstring>
#include <string>

#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr char kKeyboardTitle[] = "Transmitting from keyboard. Alt+K to close.";
constexpr char kReceiverTitle[] = "WriteLog RTTY Receiver";
constexpr int kKeyboardEditId = 1000;
constexpr int kAfcId = 1032;
constexpr int kRttyriteTextId = 100;
constexpr UINT kCopyCommand = 57634;
constexpr int kRttyriteWidth = 420;
constexpr int kRttyriteHeight = 240;
constexpr int kKeyboardWidth = 380;
constexpr int kKeyboardHeight = 110;
constexpr int kReceiverWidth = 220;
constexpr int kReceiverHeight = 120;
// Room for what an Rttyrite window shows; its text is a few lines.
constexpr int kMaxRttyriteText = 4096;
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// The panel may hold the clipboard for a moment; wait for it at most half a second.
bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(10);
    }
    return false;
}

void PutOnClipboard(HWND owner, const char* text) {
    if (!OpenClipboardSoon(owner)) return;
    EmptyClipboard();
    const size_t size = std::strlen(text) + 1;
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size)) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, text, size);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

// "Edit/Copy" puts the window's whole text on the clipboard.
bool OnRttyriteMessage(StandIn&, HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND || LOWORD(wParam) != kCopyCommand) return false;
    char text[kMaxRttyriteText] = "";
    GetDlgItemTextA(window, kRttyriteTextId, text, sizeof text);
    PutOnClipboard(window, text);
    return true;
}

// Alt+K in the keyboard-transmit window ends keyboard transmission and hides it.
bool OnKeyboardEditMessage(StandIn&, HWND edit, UINT message, WPARAM wParam, LPARAM) {
    const bool altK =
        (message == WM_SYSKEYDOWN || message == WM_SYSCHAR) && (wParam == 'K' || wParam == 'k');
    if (!altK) return false;
    ShowWindow(GetParent(edit), SW_HIDE);
    return true;
}

// The keyboard-transmit window sits inside its Rttyrite window, below the caption and
// the menu, moved back onto the screen where it would cross the right or bottom edge
// and kept below the screen's top.
POINT KeyboardPlace(RECT rttyrite) {
    const int screenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    POINT at = {rttyrite.left + frame, rttyrite.top + GetSystemMetrics(SM_CYCAPTION) +
                                           GetSystemMetrics(SM_CYMENU) + frame};
    if (at.x + kKeyboardWidth > screenWidth) at.x = screenWidth - kKeyboardWidth;
    if (at.y + kKeyboardHeight > screenHeight) at.y = screenHeight - kKeyboardHeight;
    if (at.y < 0) at.y = 0;
    return at;
}

HMENU RttyriteMenu() {
    const HMENU edit = CreatePopupMenu();
    AppendMenuA(edit, MF_STRING, kCopyCommand, "&Copy");
    const HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    return bar;
}

void CreateSet(StandIn& standIn, int k) {
    RttySet& set = standIn.rtty[k];
    const std::string number = std::to_string(k);
    const Point rttyrite = standIn.options.rttyritePos[k];
    const std::string title = "Radio " + number + " - Rttyrite";
    set.rttyrite = CreateTopLevel(standIn, kHolderClass, title.c_str(), kFrameStyle,
                                  {rttyrite.x, rttyrite.y, kRttyriteWidth, kRttyriteHeight},
                                  nullptr, RttyriteMenu());
    const std::string text = "Radio " + number + "\r\nCQ TEST DE N0CALL N0CALL K\r\n";
    CreateChild(standIn, set.rttyrite, "EDIT", text.c_str(),
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, kRttyriteTextId, {});
    FitChild(set.rttyrite);
    Watch(standIn, set.rttyrite, "rttyrite" + number, OnRttyriteMessage);

    RECT placed;
    GetWindowRect(set.rttyrite, &placed);
    const POINT keyboard = KeyboardPlace(placed);
    HWND edit = nullptr;
    set.keyboard = CreatePopup(
        standIn, kPanelClass, kKeyboardTitle,
        {keyboard.x, keyboard.y, kKeyboardWidth, kKeyboardHeight}, set.rttyrite, [&](HWND popup) {
            edit = CreateChild(standIn, popup, "EDIT", "", ES_MULTILINE | ES_AUTOVSCROLL,
                               kKeyboardEditId,
                               {0, kPopupTitleHeight, kKeyboardWidth - 2,
                                kKeyboardHeight - 2 - kPopupTitleHeight});
        });
    Watch(standIn, set.keyboard, "kbd" + number);
    Watch(standIn, edit, "kbd" + number + "/1000", OnKeyboardEditMessage);

    const Point receiver = standIn.options.receiverPos[k];
    set.receiver = CreateTopLevel(standIn, kPanelClass, kReceiverTitle, kFrameStyle,
                                  {receiver.x, receiver.y, kReceiverWidth, kReceiverHeight});
    const HWND afc = CreateChild(standIn, set.receiver, "BUTTON", "AFC", BS_AUTOCHECKBOX, kAfcId,
                                 {10, 10, 80, 22});
    Watch(standIn, set.receiver, "rx" + number);
    Watch(standIn, afc, "rx" + number + "/1032");

    ShowQuietly(set.rttyrite);
    ShowQuietly(set.receiver);
}

void RaiseToTop(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

void CreateRttyWindows(StandIn& standIn) {
    const int sets = standIn.options.rttySets;
    for (int k = 0; k < sets; ++k) CreateSet(standIn, k);
    // EnumWindows meets the top of the Z order first: radio 0's windows go on top, or
    // at the bottom when reversed, so that the panel must order them by position.
    for (int i = 0; i < sets; ++i) {
        const RttySet& set = standIn.rtty[standIn.options.rttyReverse ? i : sets - 1 - i];
        RaiseToTop(set.rttyrite);
        RaiseToTop(set.keyboard);
        RaiseToTop(set.receiver);
    }
}

void ShowRttyKeyboard(StandIn& standIn, int radio) {
    if (radio < 0 || radio >= kMaxRadios || standIn.rtty[radio].keyboard == nullptr) return;
    ShowQuietly(standIn.rtty[radio].keyboard);
}

}  // namespace standin
