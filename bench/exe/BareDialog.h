// The floor for Quillo.exe's figures: a modal dialog from an in-memory template with no
// controls, built and run under Wine exactly as Quillo.exe is.
#pragma once

#include <windows.h>

namespace quillo::bench {

// A DLGTEMPLATE followed by its empty menu, class and title arrays, DWORD-aligned.
struct BareTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WCHAR title[5];
};

inline INT_PTR CALLBACK BareProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_CLOSE) {
        EndDialog(window, 0);
        return TRUE;
    }
    return FALSE;
}

// Shows the dialog until it is closed; the program's exit code.
inline int RunBareDialog(HINSTANCE instance) {
    // About Quillo's panel in dialog units, with the same frame and window menu.
    BareTemplate bare{};
    bare.header.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    bare.header.cx = 270;
    bare.header.cy = 60;
    const WCHAR title[] = L"Bare";
    for (int i = 0; i < 5; ++i) bare.title[i] = title[i];
    const INT_PTR result = DialogBoxIndirectParamA(instance, &bare.header, nullptr, BareProc, 0);
    return result == -1 ? 1 : 0;
}

}  // namespace quillo::bench
