#include "tools/standin-logger/Boxes.h"

#include <initializer_list>
#include <string>

#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr int kTextId = 1010;
constexpr int kWaeListId = 1;
constexpr int kWaeCallId = 1003;

struct Control {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    Bounds bounds;
};

HWND* SlotOf(StandIn& standIn, HWND box) {
    for (HWND* slot : {&standIn.writelogBox, &standIn.packetSpotBox, &standIn.wae}) {
        if (*slot == box) return slot;
    }
    return nullptr;
}

// A button of the box answers it and closes it; closed later, not inside the button's
// own click.
bool OnBoxMessage(StandIn& standIn, HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        if (HWND* slot = SlotOf(standIn, box)) *slot = nullptr;
        return false;
    }
    const bool click = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam != 0;
    if (!click || box == standIn.wae) return false;
    PostMessageA(box, WM_CLOSE, 0, 0);
    return true;
}

// Escape in the QTC window's call field stops the QTC and closes the window.
bool OnWaeCallMessage(StandIn& standIn, HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_KEYDOWN || wParam != VK_ESCAPE) return false;
    PostMessageA(standIn.wae, WM_CLOSE, 0, 0);
    return true;
}

// Opens a box at its place beside the main window's entry bar, or brings forward the one
// that is open.
HWND OpenBox(StandIn& standIn, HWND& slot, const char* title, const std::string& role,
             const char* text, Bounds bounds, std::initializer_list<Control> controls) {
    if (slot != nullptr) {
        SetDlgItemTextA(slot, kTextId, text);
        SetWindowPos(slot, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return slot;
    }
    slot = CreatePopup(standIn, kPanelClass, title, bounds, standIn.main, [&](HWND box) {
        Watch(standIn, box, role, OnBoxMessage);
        CreateChild(standIn, box, "STATIC", text, SS_LEFT, kTextId,
                    {12, kPopupTitleHeight + 8, bounds.width - 24, 20});
        for (const Control& control : controls) {
            Bounds below = control.bounds;
            below.y += kPopupTitleHeight;
            const HWND child = CreateChild(standIn, box, control.className, control.text,
                                           control.style | WS_TABSTOP, control.id, below);
            Watch(standIn, child, role + "/" + std::to_string(control.id),
                  control.id == kWaeCallId ? OnWaeCallMessage : nullptr);
        }
    });
    // New windows start on top of the Z order, so a search by title meets the box first.
    ShowQuietly(slot);
    return slot;
}

// Boxes open to the right of and below where any entry bar of the main window sits.
Bounds BoxBounds(const StandIn& standIn, int dx, int dy, int width, int height) {
    return {standIn.options.mainPos.x + dx, standIn.options.mainPos.y + dy, width, height};
}

}  // namespace

void OpenWriteLogBox(StandIn& standIn, const char* question) {
    OpenBox(standIn, standIn.writelogBox, "WriteLog", "box-writelog", question,
            BoxBounds(standIn, 290, 240, 300, 110),
            {{IDYES, "BUTTON", "&Yes", BS_DEFPUSHBUTTON, {60, 50, 80, 26}},
             {IDNO, "BUTTON", "&No", BS_PUSHBUTTON, {160, 50, 80, 26}}});
}

void OpenPacketSpotBox(StandIn& standIn) {
    OpenBox(standIn, standIn.packetSpotBox, "Edit Packet Spot", "box-packetspot",
            "DX de N0CALL: 14025.0 W1AW", BoxBounds(standIn, 290, 240, 300, 110),
            {{IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON, {60, 50, 80, 26}},
             {IDCANCEL, "BUTTON", "Cancel", BS_PUSHBUTTON, {160, 50, 80, 26}}});
}

void OpenWaeWindow(StandIn& standIn) {
    OpenBox(standIn, standIn.wae, "WAE QTC", "wae", "QTC 1/10",
            BoxBounds(standIn, 300, 420, 300, 150),
            {{kWaeListId, "EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, {12, 36, 270, 50}},
             {kWaeCallId, "EDIT", "", ES_AUTOHSCROLL | WS_BORDER, {12, 92, 270, 22}}});
}

}  // namespace standin
