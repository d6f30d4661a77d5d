// What a command acts with: the platform, the logger's windows, the contest file, and
// the panel's state that commands read and change (the active radio, the mode, whether
// text was typed before).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/LoggerWindows.h"
#include "platform/Platform.h"
#include "store/Profile.h"

namespace quillo {

struct CommandContext {
    const Platform& platform;
    LoggerRecord& logger;
    ProfileFile contest;
    WindowHandle panel;  // owner of message boxes and of the clipboard
    std::int32_t& activeRadio;
    int& operatingMode;
    int& firstKeyboardSend;
    // UpdateActiveRadio on the panel: refreshes the mode and the title, returns the radio.
    std::function<int()> updateActiveRadio;
    // The panel's look at the logger a discovery pass found (whether it can reach it).
    std::function<void()> loggerFound;

    LoggerWindows& windows() const { return logger.windows; }
    // The entry window of radio r: the entry bar's child 1100 + r.
    WindowHandle EntryWindow(int radio) const {
        return platform.windows.GetDlgItem(logger.windows.entryBar, kFirstEntryWindowId + radio);
    }
    // Refresh: the active radio as the logger shows it now.
    void Refresh() const { activeRadio = updateActiveRadio ? updateActiveRadio() : activeRadio; }
    void Post(WindowHandle target, MessageId message, WParam wParam, LParam lParam) const {
        platform.windows.PostMessageA(target, message, wParam, lParam);
    }
};

}  // namespace quillo
