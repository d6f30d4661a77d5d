// The searches over the top-level windows that discovery runs, one callback for all.
#pragma once

#include <string>

#include "engine/LoggerWindows.h"
#include "platform/WindowSystem.h"

namespace quillo {

enum class WindowSearch {
    MainWindow = 1,
    CwKeyboardWindow = 2,
    RttyWindows = 3,
    TitlePrefix = 4,
    FloatingEntryFrame = 5,
};

// Enumerates the top-level windows from the top of the z order and stores what the
// search finds in the record (or, for the title prefix, in its search state).
void RunWindowSearch(WindowSystem& windows, WindowSearch search, LoggerWindows& logger,
                     TitlePrefixSearch* titleSearch = nullptr);

// A window's title or class through a buffer of bufferSize characters, as Win32 gives it.
std::string ReadWindowText(WindowSystem& windows, WindowHandle window, int bufferSize);
std::string ReadClassName(WindowSystem& windows, WindowHandle window, int bufferSize);

}  // namespace quillo
