// The floor of the panel's own start: a bare Win32 program with Quillo.exe's manifest, icon
// and window-menu text that makes the calls a first start of the panel makes to show its
// window at a default contest file's settings (8 owner-drawn buttons in 2 rows of 100 x 50,
// the pads off, on top, at 40,40, bold "System" 13), in the same order, and nothing else:
// no profile files, no ports, no search for the logger. bench-exe.sh times it beside
// Quillo.exe; what is left between the two is Quillo's own logic.
#include <windows.h>

// After windows.h, which it needs.
#include <commctrl.h>

namespace {

// What a default contest file gives the layout, in 96-dpi pixels.
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 50;
constexpr int kRows = 2;
constexpr int kButtonCount = 8;
constexpr int kColumns = (kButtonCount + kRows - 1) / kRows;
constexpr int kStartX = 40;
constexpr int kStartY = 40;
constexpr int kFontHeight = 13;
constexpr int kFontWeight = 700;
constexpr int kToolTipWidth = 400;

// The panel's ids: its resources, its controls and its window-menu commands.
constexpr int kIcon = 128;
constexpr int kAboutMenuText = 101;
constexpr UINT_PTR kAboutCommand = 0x0010;
constexpr int kFirstButtonId = 1100;
constexpr int kSendButtonIds[3] = {1099, 1097, 1095};
constexpr int kScratchEditIds[3] = {1098, 1096, 1094};

// The default Button Map's labels, and the tooltips the panel makes of its command strings.
struct DefaultButton {
    const char* label;
    const char* toolTip;
};
constexpr DefaultButton kButtons[kButtonCount] = {
    {"F10 xchg", "[F10]\r\n[F10]: function key F10"},
    {"F11 cq", "[F11]\r\n[F11]: function key F11"},
    {"F3 qrz", "[F3]\r\n[F3]: function key F3"},
    {"Enter", "<12>\r\ntypes \"<12>\""},
    {"F2 call", "[F2]\r\n[F2]: function key F2"},
    {"F4 s&p", "[F4]\r\n[F4]: function key F4"},
    {"RIT", "{32835}\r\n{32835}: menu RIT"},
    {"Map", "{195}{101}\r\n{195}: macro Map\r\n{101}: macro Map"},
};

// The window menu's contest items, each inserted at position 1 as the panel does.
struct MenuItem {
    UINT flags;
    UINT_PTR id;
    const char* text;
};
constexpr MenuItem kContestItems[] = {
    {MF_SEPARATOR, 0, ""},         {MF_STRING, 1002, "Configuration"},
    {MF_STRING, 1004, "New..."},   {MF_STRING, 1006, "Open..."},
    {MF_STRING, 1005, "SaveAs..."}, {MF_SEPARATOR, 0, ""},
};

static_assert(sizeof(DLGTEMPLATE) == 18, "the template's arrays follow its 18 bytes");

// Template 102 as the panel builds it: no controls, a caption and the dialog font.
struct alignas(DWORD) PanelTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WCHAR title[7];
    WORD pointSize;
    WCHAR font[14];
};

// The scale calls, looked up as the panel looks them up: Windows 7 lacks them.
struct DpiCalls {
    UINT(WINAPI* forWindow)(HWND) = nullptr;
    UINT(WINAPI* forSystem)() = nullptr;
    BOOL(WINAPI* adjustWindowRect)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    HRESULT(WINAPI* forMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};

template <typename Function>
void Find(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The same eight look-ups as the panel's, of which the start uses four.
DpiCalls LoadDpiCalls() {
    DpiCalls calls;
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    void (*unused)() = nullptr;
    Find(user32, "GetDpiForWindow", calls.forWindow);
    Find(user32, "GetDpiForSystem", calls.forSystem);
    Find(user32, "SetThreadDpiAwarenessContext", unused);
    Find(user32, "GetWindowDpiAwarenessContext", unused);
    Find(user32, "LogicalToPhysicalPointForPerMonitorDPI", unused);
    Find(user32, "AdjustWindowRectExForDpi", calls.adjustWindowRect);
    if (const HMODULE shcore = LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        Find(shcore, "GetDpiForMonitor", calls.forMonitor);
    }
    Find(user32, "PhysicalToLogicalPointForPerMonitorDPI", unused);
    return calls;
}

struct Panel {
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    DpiCalls dpi;
    HWND buttons[kButtonCount] = {};
    HWND sendButtons[3] = {};
    HWND scratchEdits[3] = {};
    HFONT font = nullptr;
};

int Scaled(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }

UINT WindowDpi(const Panel& panel, HWND window) {
    return panel.dpi.forWindow != nullptr ? panel.dpi.forWindow(window) : USER_DEFAULT_SCREEN_DPI;
}

UINT SystemDpi(const Panel& panel) {
    return panel.dpi.forSystem != nullptr ? panel.dpi.forSystem() : USER_DEFAULT_SCREEN_DPI;
}

UINT MonitorDpi(const Panel& panel, HMONITOR monitor) {
    UINT x = 0;
    UINT y = 0;
    if (panel.dpi.forMonitor == nullptr || FAILED(panel.dpi.forMonitor(monitor, 0, &x, &y))) {
        return USER_DEFAULT_SCREEN_DPI;
    }
    return x;
}

// The window that holds the buttons' grid at a scale, at the start's corner.
RECT WindowAt(const Panel& panel, HWND window, UINT systemDpi, UINT dpi) {
    RECT frame{0, 0, Scaled(kButtonWidth, dpi) * kColumns, Scaled(kButtonHeight, dpi) * kRows};
    if (panel.dpi.adjustWindowRect != nullptr) {
        panel.dpi.adjustWindowRect(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)),
                                   GetMenu(window) != nullptr,
                                   static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)), dpi);
    }
    const int left = Scaled(kStartX, systemDpi);
    const int top = Scaled(kStartY, systemDpi);
    return {left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
}

HWND CreateChild(const Panel& panel, HWND parent, const char* className, const char* text,
                 DWORD style, int id) {
    return CreateWindowExA(0, className, text, style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), panel.instance,
                           nullptr);
}

void AddWindowMenuItems(const Panel& panel, HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    char text[256] = {};
    LoadStringA(panel.instance, kAboutMenuText, text, sizeof text);
    AppendMenuA(menu, MF_SEPARATOR, 0, "");
    AppendMenuA(menu, MF_STRING, kAboutCommand, text);
}

void AddContestItems(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    for (const MenuItem& item : kContestItems) {
        InsertMenuA(menu, 1, MF_BYPOSITION | item.flags, item.id, item.text);
    }
}

// The buttons get the font the panel has then, none yet, as the panel's do.
void CreateButtons(Panel& panel, HWND window) {
    for (int i = 0; i < kButtonCount; ++i) {
        panel.buttons[i] = CreateChild(panel, window, "BUTTON", kButtons[i].label,
                                       WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, kFirstButtonId + i);
        SendMessageA(panel.buttons[i], WM_SETFONT, 0, FALSE);
    }
}

void CreateToolTips(Panel& panel, HWND window) {
    const HWND tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                     WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                     panel.instance, nullptr);
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, Scaled(kToolTipWidth, WindowDpi(panel, window)));
    for (int i = 0; i < kButtonCount; ++i) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(panel.buttons[i]);
        tool.uId = reinterpret_cast<UINT_PTR>(panel.buttons[i]);
        tool.lpszText = const_cast<char*>(kButtons[i].toolTip);
        SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// The pads are made whether or not they are on; off, they lie below the client area.
void CreateScratchPads(Panel& panel, HWND window) {
    for (int pad = 0; pad < 3; ++pad) {
        panel.sendButtons[pad] = CreateChild(panel, window, "BUTTON", "Send",
                                             WS_CHILD | WS_VISIBLE, kSendButtonIds[pad]);
        panel.scratchEdits[pad] =
            CreateChild(panel, window, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                        kScratchEditIds[pad]);
    }
}

void MakeFont(Panel& panel, UINT dpi) {
    LOGFONTA font{};
    font.lfHeight = Scaled(kFontHeight, dpi);
    font.lfWeight = kFontWeight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_RASTER_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynA(font.lfFaceName, "System", LF_FACESIZE);
    panel.font = CreateFontIndirectA(&font);
    // The panel keeps the font's description to write back.
    GetObjectA(panel.font, sizeof font, &font);
}

void PlaceButtons(const Panel& panel, UINT dpi) {
    const int width = Scaled(kButtonWidth, dpi);
    const int height = Scaled(kButtonHeight, dpi);
    for (int i = 0; i < kButtonCount; ++i) {
        SendMessageA(panel.buttons[i], WM_SETFONT, reinterpret_cast<WPARAM>(panel.font), TRUE);
        MoveWindow(panel.buttons[i], (i % kColumns) * width, (i / kColumns) * height, width, height, FALSE);
    }
}

void PlaceScratchPads(const Panel& panel, UINT dpi) {
    const int width = Scaled(kButtonWidth, dpi);
    const int height = Scaled(kButtonHeight, dpi);
    const int editWidth = (kColumns - 1) * width;
    for (int pad = 0; pad < 3; ++pad) {
        const int y = (kRows + pad) * height;
        SendMessageA(panel.sendButtons[pad], WM_SETFONT, reinterpret_cast<WPARAM>(panel.font), TRUE);
        SendMessageA(panel.scratchEdits[pad], WM_SETFONT, reinterpret_cast<WPARAM>(panel.font), TRUE);
        MoveWindow(panel.sendButtons[pad], editWidth, y, width, height, FALSE);
        MoveWindow(panel.scratchEdits[pad], 0, y, editWidth, height, FALSE);
    }
}

// On top as the default has it, then where it starts: the panel asks which monitor holds
// its saved place and that monitor's scale, and again at that scale's size.
void RaiseAndPlace(const Panel& panel, HWND window) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
    const UINT systemDpi = SystemDpi(panel);
    RECT place = WindowAt(panel, window, systemDpi, systemDpi);
    const HMONITOR saved = MonitorFromRect(&place, MONITOR_DEFAULTTONULL);
    UINT dpi = MonitorDpi(panel, saved);
    for (int ask = 0; ask < 2; ++ask) {
        place = WindowAt(panel, window, systemDpi, dpi);
        dpi = MonitorDpi(panel, MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST));
    }
    place = WindowAt(panel, window, systemDpi, dpi);
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    // The panel checks that the frame left the client area the grid's size.
    RECT client;
    GetClientRect(window, &client);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

void OnInitDialog(Panel& panel, HWND window) {
    AddWindowMenuItems(panel, window);
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(panel.icon));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(panel.icon));
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    panel.dpi = LoadDpiCalls();
    AddContestItems(window);
    CreateButtons(panel, window);
    CreateToolTips(panel, window);
    CreateScratchPads(panel, window);
    const UINT dpi = WindowDpi(panel, window);
    MakeFont(panel, dpi);
    PlaceButtons(panel, dpi);
    // With no logger found, the caption says so.
    SetWindowTextA(window, "No Entry Window");
    PlaceScratchPads(panel, dpi);
    RaiseAndPlace(panel, window);
}

// A pushed-in frame and the label centred on one line, "&" underlining, as the panel draws.
void DrawButton(const DRAWITEMSTRUCT& item) {
    RECT frame = item.rcItem;
    DrawFrameControl(item.hDC, &frame, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) != 0 ? DFCS_PUSHED : 0));
    char label[128] = {};
    const int length = GetWindowTextA(item.hwndItem, label, sizeof label);
    const COLORREF previous = SetTextColor(item.hDC, RGB(0, 0, 0));
    RECT text = item.rcItem;
    DrawTextA(item.hDC, label, length, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(item.hDC, previous);
}

INT_PTR CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, GWLP_USERDATA, lParam);
        OnInitDialog(*reinterpret_cast<Panel*>(lParam), window);
        return TRUE;
    }
    if (message == WM_DRAWITEM) {
        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    // Close from the window menu arrives as Cancel.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(window);
        return TRUE;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_HOTKEY_CLASS | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);

    Panel panel;
    panel.instance = instance;
    panel.icon = LoadIconA(instance, MAKEINTRESOURCEA(kIcon));
    PanelTemplate bytes{};
    bytes.header.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                         DS_MODALFRAME | DS_SETFONT;
    bytes.header.cx = 101;
    bytes.header.cy = 28;
    lstrcpyW(bytes.title, L"Quillo");
    bytes.pointSize = 8;
    lstrcpyW(bytes.font, L"MS Sans Serif");
    const HWND window = CreateDialogIndirectParamA(instance, &bytes.header, nullptr, PanelProc,
                                                   reinterpret_cast<LPARAM>(&panel));
    if (window == nullptr) return 1;
    if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNORMAL);

    // The panel's own modal loop: the dialog manager sees every message first.
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    DeleteObject(panel.font);
    return 0;
}
