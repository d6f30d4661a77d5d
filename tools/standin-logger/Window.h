// What every window of the stand-in logger shares: its class, the record it reaches,
// its default processing, and how it is made.
#pragma once

#include <windows.h>

#include <functional>

#include "tools/standin-logger/StandIn.h"

namespace standin {

// The record of the window, taken from the creation data at WM_NCCREATE; null before.
StandIn* StateOf(HWND window, UINT message, LPARAM lParam);

// Alt keys (but Alt+F4) that would start a menu loop: the logger takes them as its own
// commands, never as the way into a menu.
bool IsMenuKey(UINT message, WPARAM wParam);

// DefWindowProcA without the menu keys.
LRESULT DefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Registers a class once; later calls for the same name do nothing.
void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure);

// A window's place: screen coordinates for a top-level window, client coordinates of the
// parent for a child; the outer size.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A hidden top-level window; its procedure reaches the record through StateOf.
HWND CreateTopLevel(StandIn& standIn, const char* className, const char* title, DWORD style,
                    Bounds bounds, HWND owner = nullptr, HMENU menu = nullptr);

// A child window with control id `id`; shown at once.
HWND CreateChild(StandIn& standIn, HWND parent, const char* className, const char* text,
                 DWORD style, int id, Bounds bounds);

// A plain window class of the stand-in: paints its face colour, holds its children.
constexpr char kPanelClass[] = "StandinPanel";
// A window whose first child fills its client area.
constexpr char kHolderClass[] = "StandinHolder";

// The window procedure of kPanelClass, for classes that must carry a name of their own.
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A top-level window with a thin border and its title in a strip along its top, for the
// windows that the logger hides or closes while it runs. Wine hands a captioned window to
// the window manager and, when there is none, waits 2 s each time it hides one; it keeps
// these to itself. `bounds` is the whole window; `addControls` puts the controls below the
// strip. The title comes last, so that a search by title never meets a window half made.
HWND CreatePopup(StandIn& standIn, const char* className, const char* title, Bounds bounds,
                 HWND owner, const std::function<void(HWND popup)>& addControls);
constexpr int kPopupTitleHeight = 18;

// Makes the first child of a holder fill its client area; for a child added after the
// holder was sized.
void FitChild(HWND holder);

// Shows a top-level window without activating it: the panel decides what is in front, and
// Wine would hand an activated popup to the window manager (see CreatePopup).
void ShowQuietly(HWND window);

}  // namespace standin
