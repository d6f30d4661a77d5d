// The small window that stands while the check runs: which step of how many, hands off the
// mouse and keyboard, and Esc (or Stop) ends the check. It sits at the bottom right of the
// main monitor's work area, clear of the logger's windows at the top left, and is not kept
// on top, so the panel (which is) always lies above it.
#pragma once

#include <windows.h>

#include <string>

#include "tools/quillo-check/WindowKit.h"

namespace quillo::check {

inline constexpr char kProgressTitle[] = "QuilloCheck is running";

class ProgressWindow {
public:
    // Shows the window and takes Esc for the check's time.
    explicit ProgressWindow(HINSTANCE instance);
    // Gives Esc back and closes the window.
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void Show(int step, int steps, const std::string& what);

private:
    int dpi_;
    UiFont font_;
    HWND window_ = nullptr;
};

}  // namespace quillo::check
