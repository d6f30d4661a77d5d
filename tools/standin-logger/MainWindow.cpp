#include "tools/standin-logger/MainWindow.h"

#include "tools/standin-logger/Boxes.h"
#include "tools/standin-logger/EntryBar.h"
#include "tools/standin-logger/Keyboards.h"
#include "tools/standin-logger/Watch.h"
#include "tools/standin-logger/Window.h"

namespace standin {
namespace {

constexpr char kMainClass[] = "StandinMain";
constexpr int kBarId = 39402;        // the entry bar docked in its frame
constexpr int kDockedBarId = 59402;  // the entry bar inside a dock bar
constexpr int kDockTop = 59419;
constexpr int kDockLeft = 59420;
constexpr int kDockRight = 59421;
constexpr int kDockBottom = 59422;
constexpr int kFrameDock = 59423;  // the dock bar inside the floating frame
constexpr int kMainWidth = 600;
constexpr int kMainHeight = 400;
constexpr int kBarMargin = 8;

// Commands by their low word, as a frame window reads WM_COMMAND: 65756 arrives as the
// accelerator form of 220.
constexpr WORD kUndoLastQso = 153;
constexpr WORD kDeleteQso = 152;
constexpr WORD kAutoRescore = 121;
constexpr WORD kSendPacketSpot = 157;
constexpr WORD kKeyboard = 220;

bool OnMainMessage(StandIn& standIn, HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return false;
    switch (LOWORD(wParam)) {
    case kUndoLastQso: OpenWriteLogBox(standIn, "Undo the last QSO?"); return true;
    case kDeleteQso: OpenWriteLogBox(standIn, "Delete this QSO?"); return true;
    case kAutoRescore: OpenWriteLogBox(standIn, "Rescore the log automatically?"); return true;
    case kSendPacketSpot: OpenPacketSpotBox(standIn); return true;
    case kKeyboard: OpenKeyboard(standIn); return true;
    default: return false;
    }
}

// Each dock bar is as deep as the entry bar when it holds it, else empty along its edge.
void Layout(const StandIn& standIn, HWND main) {
    RECT client;
    GetClientRect(main, &client);
    const SIZE bar = EntryBarSize(standIn.options.radios);
    const BarPlace place = standIn.options.bar;
    const int top = place == BarPlace::Top ? bar.cy : 0;
    const int bottom = place == BarPlace::Bottom ? bar.cy : 0;
    const int left = place == BarPlace::Left ? bar.cx : 0;
    const int right = place == BarPlace::Right ? bar.cx : 0;
    const int middle = client.bottom - top - bottom;
    MoveWindow(GetDlgItem(main, kDockTop), 0, 0, client.right, top, TRUE);
    MoveWindow(GetDlgItem(main, kDockBottom), 0, client.bottom - bottom, client.right, bottom,
               TRUE);
    MoveWindow(GetDlgItem(main, kDockLeft), 0, top, left, middle, TRUE);
    MoveWindow(GetDlgItem(main, kDockRight), client.right - right, top, right, middle, TRUE);
}

void PaintMain(HWND main) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(main, &paint);
    RECT client;
    GetClientRect(main, &client);
    const HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, "Stand-in logger", -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SelectObject(dc, oldFont);
    EndPaint(main, &paint);
}

LRESULT CALLBACK MainProc(HWND main, UINT message, WPARAM wParam, LPARAM lParam) {
    const StandIn* standIn = StateOf(main, message, lParam);
    switch (message) {
    case WM_SIZE:
        if (standIn != nullptr) Layout(*standIn, main);
        return 0;
    case WM_PAINT: PaintMain(main); return 0;
    case WM_CLOSE:
    case WM_DESTROY:
        // Closing the main window ends the logger; its windows go with the process.
        PostQuitMessage(0);
        return 0;
    default: return DefaultProc(main, message, wParam, lParam);
    }
}

// The frame that holds the entry bar when it floats: owned by the main window, so that it
// stays above it, and sized to the bar.
HWND CreateFloatingFrame(StandIn& standIn) {
    const SIZE bar = EntryBarSize(standIn.options.radios);
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RECT outer = {0, 0, bar.cx, bar.cy};
    AdjustWindowRect(&outer, kStyle, FALSE);
    const Point at = {standIn.options.mainPos.x, standIn.options.mainPos.y + kMainHeight + 20};
    standIn.floatingFrame = CreateTopLevel(
        standIn, kHolderClass, standIn.options.floatTitle.c_str(), kStyle,
        {at.x, at.y, outer.right - outer.left, outer.bottom - outer.top}, standIn.main);
    Watch(standIn, standIn.floatingFrame, "qsoentry");
    return standIn.floatingFrame;
}

void PlaceEntryBar(StandIn& standIn) {
    // Where each place puts the bar: in the main window itself (dock bar 0) or in one of its
    // dock bars, and under which id.
    struct Docking {
        BarPlace place;
        int dockBar;
        int barId;
    };
    constexpr Docking kDocked[] = {
        {BarPlace::Main, 0, kBarId},
        {BarPlace::Bottom, kDockBottom, kBarId},
        {BarPlace::Top, kDockTop, kDockedBarId},
        {BarPlace::Right, kDockRight, kDockedBarId},
        {BarPlace::Left, kDockLeft, kDockedBarId},
    };
    const BarPlace place = standIn.options.bar;
    for (const Docking& docking : kDocked) {
        if (docking.place != place) continue;
        if (docking.dockBar == 0) {
            CreateEntryBar(standIn, standIn.main, docking.barId, kBarMargin, kBarMargin);
        } else {
            CreateEntryBar(standIn, GetDlgItem(standIn.main, docking.dockBar), docking.barId, 0, 0);
        }
        return;
    }
    const HWND frame = CreateFloatingFrame(standIn);
    if (place == BarPlace::Float) {
        CreateEntryBar(standIn, frame, kBarId, 0, 0);
        return;
    }
    const HWND dock = CreateChild(standIn, frame, kPanelClass, "", WS_CLIPCHILDREN, kFrameDock, {});
    FitChild(frame);
    CreateEntryBar(standIn, dock, kDockedBarId, 0, 0);
}

}  // namespace

void CreateMainWindow(StandIn& standIn) {
    RegisterWindowClass(standIn.instance, kMainClass, MainProc);
    const Point at = standIn.options.mainPos;
    standIn.main = CreateTopLevel(standIn, kMainClass, standIn.options.title.c_str(),
                                  WS_OVERLAPPEDWINDOW, {at.x, at.y, kMainWidth, kMainHeight});
    Watch(standIn, standIn.main, "main", OnMainMessage);
    // All four dock bars, as a docking frame has them, whether or not they hold the bar.
    for (const int dock : {kDockTop, kDockLeft, kDockRight, kDockBottom}) {
        CreateChild(standIn, standIn.main, kPanelClass, "", WS_CLIPCHILDREN, dock, {});
    }
    PlaceEntryBar(standIn);
    Layout(standIn, standIn.main);
    ShowWindow(standIn.main, SW_SHOW);
    if (standIn.floatingFrame != nullptr) ShowQuietly(standIn.floatingFrame);
}

}  // namespace standin
