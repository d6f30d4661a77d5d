// What the check's own three windows (start, progress, report) share: sizes given in
// 96-dpi pixels and made at the display's scale, one font, and children made from rows.
#pragma once

#include <windows.h>

#include <string>

namespace quillo::check {

// The main monitor's dots per inch; the check is DPI aware, so these are the display's.
int ScreenDpi();

// `pixels` at 96 dpi as pixels at `dpi`.
int Scaled(int pixels, int dpi);

// The font of the check's windows at `dpi`, deleted with the object.
class UiFont {
public:
    explicit UiFont(int dpi);
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;
    HFONT Get() const { return font_; }

private:
    HFONT font_;
};

// A child control of `parent` in its font; null when it could not be made.
HWND AddChild(HWND parent, const char* className, const std::string& text, DWORD style, int id,
              HFONT font);

// Registers a window class of the check's (once a run) with its procedure.
void RegisterCheckClass(HINSTANCE instance, const char* name, WNDPROC procedure);

// Runs the thread's message loop until `window` is gone, with Tab, Enter and Esc as in a
// dialog.
void RunUntilClosed(HWND window);

}  // namespace quillo::check
