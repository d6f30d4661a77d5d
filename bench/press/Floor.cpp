#include "Floor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace bench {
namespace {

constexpr DWORD kForegroundPause = 50;
constexpr int kStatusBuffer = 32;
constexpr int kTextBuffer = 128;
constexpr int kEntryBarId = 39402;
constexpr int kFirstEntryWindowId = 1100;
constexpr int kFirstStatusTextId = 1200;
constexpr int kMostRadios = 4;
constexpr WPARAM kF2 = 73716;
constexpr WPARAM kGotoQso = 103;
constexpr COLORREF kWhite = RGB(255, 255, 255);

struct RttyWindows {
    HWND keyboards[kMostRadios] = {};
    HWND receivers[kMostRadios] = {};
    HWND rttyrites[kMostRadios] = {};
    int keyboardCount = 0;
    int receiverCount = 0;
    int rttyriteCount = 0;
};

void Refresh(const FloorWindows& windows) {
    const HWND bar = windows.entryBar;
    SetForegroundWindow(windows.main);
    Sleep(kForegroundPause);
    const HDC screen = GetDC(nullptr);
    for (int radio = 0; radio < kMostRadios; ++radio) {
        const HWND entry = GetDlgItem(bar, kFirstEntryWindowId + radio);
        if (entry == nullptr) break;
        char status[kStatusBuffer] = "";
        GetDlgItemTextA(bar, kFirstStatusTextId + radio, status, sizeof status);
        if (std::strtol(status, nullptr, 10) == 0) continue;
        RECT rect;
        GetWindowRect(entry, &rect);
        if (GetPixel(screen, rect.left, rect.top) == kWhite) SetWindowTextA(windows.panel, status);
    }
    ReleaseDC(nullptr, screen);
}

BOOL CALLBACK VisitForMain(HWND window, LPARAM found) {
    char title[kTextBuffer];
    if (GetWindowTextA(window, title, sizeof title) <= 0) return TRUE;
    if (std::strstr(title, " - WriteLog") == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

BOOL CALLBACK VisitForCwKeyboard(HWND window, LPARAM) {
    char name[kTextBuffer];
    return GetClassNameA(window, name, sizeof name) <= 0 || std::strcmp(name, "QZVN_CW") != 0;
}

// False once the kind has no room left, which ends the enumeration as the press's does.
BOOL Store(HWND (&slots)[kMostRadios], int& count, HWND window) {
    if (count == kMostRadios) return FALSE;
    slots[count++] = window;
    return TRUE;
}

BOOL CALLBACK VisitForRtty(HWND window, LPARAM found) {
    RttyWindows& rtty = *reinterpret_cast<RttyWindows*>(found);
    char title[kTextBuffer];
    const int length = GetWindowTextA(window, title, sizeof title);
    if (length <= 0) return TRUE;
    if (std::strcmp(title, "Transmitting from keyboard. Alt+K to close.") == 0) {
        return Store(rtty.keyboards, rtty.keyboardCount, window);
    }
    if (std::strcmp(title, "WriteLog RTTY Receiver") == 0) {
        return Store(rtty.receivers, rtty.receiverCount, window);
    }
    constexpr int kEndLength = sizeof " - Rttyrite" - 1;
    if (length > kEndLength && std::strcmp(title + length - kEndLength, " - Rttyrite") == 0) {
        return Store(rtty.rttyrites, rtty.rttyriteCount, window);
    }
    return TRUE;
}

// What ordering the RTTY windows reads: the screen's metrics, the windows' places and
// the places writelog.ini saved.
void ReadRttyPlaces(const RttyWindows& rtty) {
    if (rtty.keyboardCount < 2) return;
    for (int metric : {SM_CXFRAME, SM_CYCAPTION, SM_CYMENU, SM_CXFULLSCREEN, SM_CYFULLSCREEN}) {
        GetSystemMetrics(metric);
    }
    RECT rect;
    for (int i = 0; i < rtty.keyboardCount; ++i) {
        GetWindowRect(rtty.receivers[i], &rect);
        GetWindowRect(rtty.keyboards[i], &rect);
        GetWindowRect(rtty.rttyrites[i], &rect);
    }
    char folder[kTextBuffer] = "";
    if (GetWindowsDirectoryA(folder, sizeof folder) >= sizeof folder) folder[0] = '\0';
    char ini[kTextBuffer + 16];
    std::snprintf(ini, sizeof ini, "%s\\writelog.ini", folder);
    static constexpr const char* kSections[] = {"Rttyrite",  "Scope",  "Rttyrite2", "Scope2",
                                                "Rttyrite3", "Scope3", "Rttyrite4", "Scope4"};
    for (const char* section : kSections) {
        GetPrivateProfileIntA(section, "X", 0, ini);
        GetPrivateProfileIntA(section, "Y", 0, ini);
    }
}

}  // namespace

void FindFloorWindows(FloorWindows& windows) {
    windows.main = nullptr;
    EnumWindows(VisitForMain, reinterpret_cast<LPARAM>(&windows.main));
    windows.entryBar = GetDlgItem(windows.main, kEntryBarId);
}

void FloorPress(FloorWindows& windows, FloorMode mode) {
    Refresh(windows);
    FindFloorWindows(windows);
    Refresh(windows);
    if (mode == FloorMode::Cw) {
        EnumWindows(VisitForCwKeyboard, 0);
    } else {
        RttyWindows rtty;
        EnumWindows(VisitForRtty, reinterpret_cast<LPARAM>(&rtty));
        ReadRttyPlaces(rtty);
    }
    PostMessageA(windows.main, WM_COMMAND, kF2, 0);
    PostMessageA(windows.main, WM_COMMAND, kGotoQso, 0);
    SetForegroundWindow(windows.main);
}

}  // namespace bench
