// Display scale. Sizes and positions that the contest file holds or the operator types
// are pixels at 96 dpi (100 %); what the panel draws and places is in the pixels of the
// monitor it is on. These are the one place where one becomes the other.
#pragma once

#include "platform/Types.h"
#include "platform/WindowSystem.h"

namespace quillo {

inline constexpr unsigned kBaseDpi = 96;

// value × numerator / denominator, rounded half away from zero, as Windows' MulDiv; 0
// for a zero denominator.
int MulDivRounded(int value, int numerator, int denominator);

// From 96-dpi pixels to pixels at `dpi`, and back.
int ScaleToDpi(int value, unsigned dpi);
int ScaleFromDpi(int value, unsigned dpi);
// Height and width, the two sizes a font description holds.
LogFont ScaleToDpi(LogFont font, unsigned dpi);
LogFont ScaleFromDpi(LogFont font, unsigned dpi);

// The calling thread takes another DPI awareness for as long as this lives, so that
// positions and metrics read meanwhile are in that awareness's coordinates. A context of
// 0, or a system without such contexts, changes nothing.
class ThreadDpiAwareness {
public:
    ThreadDpiAwareness(WindowSystem& windows, DpiAwarenessContext context);
    ~ThreadDpiAwareness();
    ThreadDpiAwareness(const ThreadDpiAwareness&) = delete;
    ThreadDpiAwareness& operator=(const ThreadDpiAwareness&) = delete;

private:
    WindowSystem& windows_;
    DpiAwarenessContext previous_ = 0;
};

// Another program's windows. Windows stretches the windows of a program that is not DPI
// aware to the display's scale, so that program sees them, and saves their places, in
// coordinates of its own. From Windows 10 version 1607 on, a thread takes that program's
// awareness to read in them; before it, this program (DPI aware) reads every window in
// the screen's pixels, and the program's own coordinates come from converting points on
// the window.

// A window's rectangle as its own program sees it: in the coordinates that program
// places its windows by and saves their positions in, whatever this program declares.
bool GetOwnWindowRect(WindowSystem& windows, WindowHandle window, Rect* rect);

// A system metric as the program that made `window` sees it.
int GetOwnSystemMetrics(WindowSystem& windows, WindowHandle window, int index);

// The screen pixel that shows the colour of a window's top-left corner: the corner itself,
// or for a window the display's scale stretches, the middle of its program's pixel two in
// from the corner, which only the window's own pixels paint whatever filter stretches
// them (at the corner itself they blend with what lies outside). False when the window
// cannot be read.
bool GetCornerPixelOnScreen(WindowSystem& windows, WindowHandle window, Point* pixel);

}  // namespace quillo
