// DPI awareness: what --dpi-aware declares at start, and what the journal says the logger
// has. Shared with the checker, which declares the same so that it reads the logger's
// windows in the logger's own coordinates.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// Declares the process per-monitor DPI aware (v2), as a modern logger would: through
// SetProcessDpiAwarenessContext where user32 has it (Windows 10 1703 and later, Wine),
// else SetProcessDPIAware (system aware). Both are looked up at run time, so the program
// still starts where they are missing. Call it before the first window is made.
void DeclareDpiAware();

// The awareness of the calling thread, as the journal names it: "DPI-UNAWARE",
// "DPI-SYSTEM-AWARE", "DPI-PER-MONITOR-AWARE" or "DPI-PER-MONITOR-AWARE-V2".
std::string DpiAwarenessName();

// For its lifetime the calling thread has the DPI awareness of `context` (through
// SetThreadDpiAwarenessContext), whatever the process's. Where user32 lacks it, nothing
// changes (no such system scales programs).
class ThreadDpiContext {
public:
    ~ThreadDpiContext();
    ThreadDpiContext(const ThreadDpiContext&) = delete;
    ThreadDpiContext& operator=(const ThreadDpiContext&) = delete;

protected:
    explicit ThreadDpiContext(void* context);

private:
    void* previous_ = nullptr;
};

// The display's own pixels (per-monitor DPI aware): a window's rectangle and the screen's
// pixels then meet.
class DisplayPixels : public ThreadDpiContext {
public:
    DisplayPixels();
};

// The window's own pixels, as its program sees them: one of them is one and a half of the
// display's for a program that is not DPI aware at 150 %.
class PixelsOf : public ThreadDpiContext {
public:
    explicit PixelsOf(HWND window);
};

// The screen's dots per inch as this program sees them (96 for a program that is not DPI
// aware on a scaled display).
int ScreenDpi();

}  // namespace standin
