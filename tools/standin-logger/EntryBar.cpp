#include "tools/standin-logger/EntryBar.h"

#include <algorithm>
#include <string>

#include "tools/standin-logger/Boxes.h"
#include "tools/standin-logger/Keyboards.h"
#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr char kEntryClass[] = "StandinEntry";
constexpr int kRowHeight = 26;
constexpr int kStatusWidth = 96;
constexpr int kEntryWidth = 160;
constexpr int kEntryHeight = 20;
constexpr int kPad = 4;
// Text starts clear of the first column, which holds the pixel that tells the focus.
constexpr int kTextMargin = 6;
// Longest call sign or exchange an entry window keeps.
constexpr size_t kMaxTyped = 31;
constexpr COLORREF kFocusColour = RGB(255, 255, 255);
constexpr COLORREF kIdleColour = RGB(200, 208, 216);

int RadioOf(HWND entry) { return GetDlgCtrlID(entry) - kEntryWindowId; }

void PaintEntry(const StandIn& standIn, HWND entry) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(entry, &paint);
    RECT client;
    GetClientRect(entry, &client);
    const bool focused = RadioOf(entry) == standIn.focus;
    const HBRUSH brush = CreateSolidBrush(focused ? kFocusColour : kIdleColour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    char text[kMaxTyped + 1] = "";
    GetWindowTextA(entry, text, sizeof text);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    RECT textRect = client;
    textRect.left += kTextMargin;
    DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    EndPaint(entry, &paint);
}

LRESULT CALLBACK EntryProc(HWND entry, UINT message, WPARAM wParam, LPARAM lParam) {
    const StandIn* standIn = StateOf(entry, message, lParam);
    if (message == WM_PAINT && standIn != nullptr) {
        PaintEntry(*standIn, entry);
        return 0;
    }
    return DefaultProc(entry, message, wParam, lParam);
}

// Typed characters show in the entry window, as a call sign would.
void Type(HWND entry, WPARAM character) {
    char text[kMaxTyped + 1] = "";
    std::string typed(text, GetWindowTextA(entry, text, sizeof text));
    if (character == VK_BACK) {
        if (!typed.empty()) typed.pop_back();
    } else if (character >= ' ' && character < 0x7F && typed.size() < kMaxTyped) {
        typed.push_back(static_cast<char>(character));
    }
    SetWindowTextA(entry, typed.c_str());
    InvalidateRect(entry, nullptr, FALSE);
}

// What the logger does with what reaches an entry window.
bool OnEntryMessage(StandIn& standIn, HWND entry, UINT message, WPARAM wParam, LPARAM) {
    const int radio = RadioOf(entry);
    const int last = standIn.options.radios - 1;
    switch (message) {
    case WM_KEYDOWN:
        // Up and down move from the entry window that has the focus, whichever got the key.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            const int from = standIn.focus < 0 ? radio : standIn.focus;
            const int step = standIn.focus < 0 ? 0 : (wParam == VK_DOWN ? 1 : -1);
            SetFocusRadio(standIn, std::clamp(from + step, 0, last));
            return true;
        }
        return false;
    case WM_LBUTTONDOWN: SetFocusRadio(standIn, radio); return false;
    case WM_CHAR: Type(entry, wParam); return true;
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
        if (wParam == 'K' || wParam == 'k') OpenKeyboard(standIn);
        // Alt+R and Alt+S open the QTC window for receiving and for sending.
        if (message == WM_SYSKEYDOWN && (wParam == 'R' || wParam == 'S')) OpenWaeWindow(standIn);
        return false;
    default: return false;
    }
}

}  // namespace

SIZE EntryBarSize(int radios) {
    return {kPad + kStatusWidth + kPad + kEntryWidth + kPad, kPad + radios * kRowHeight};
}

HWND CreateEntryBar(StandIn& standIn, HWND parent, int id, int x, int y) {
    RegisterWindowClass(standIn.instance, kEntryClass, EntryProc);
    const SIZE size = EntryBarSize(standIn.options.radios);
    standIn.entryBar = CreateChild(standIn, parent, kPanelClass, "", WS_CLIPCHILDREN, id,
                                   {x, y, size.cx, size.cy});
    Watch(standIn, standIn.entryBar, "entrybar");
    for (int r = 0; r < standIn.options.radios; ++r) {
        const int top = kPad + r * kRowHeight;
        CreateChild(standIn, standIn.entryBar, "STATIC", standIn.options.status[r].c_str(),
                    SS_LEFT | SS_CENTERIMAGE, kStatusTextId + r,
                    {kPad, top, kStatusWidth, kEntryHeight});
        standIn.entries[r] =
            CreateChild(standIn, standIn.entryBar, kEntryClass, "", 0, kEntryWindowId + r,
                        {kPad + kStatusWidth + kPad, top, kEntryWidth, kEntryHeight});
        Watch(standIn, standIn.entries[r], "entry" + std::to_string(r), OnEntryMessage);
    }
    return standIn.entryBar;
}

void SetFocusRadio(StandIn& standIn, int radio) {
    const int old = standIn.focus;
    standIn.focus = radio;
    for (const int r : {old, radio}) {
        if (r >= 0 && standIn.entries[r] != nullptr) {
            InvalidateRect(standIn.entries[r], nullptr, FALSE);
        }
    }
}

}  // namespace standin
