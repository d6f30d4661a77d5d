// Finding the logger's windows from outside: by title, class and control id.
#pragma once

#include <functional>
#include <string_view>

#include "engine/LoggerWindows.h"
#include "platform/Platform.h"
#include "store/Profile.h"

namespace quillo {

// Scan modes: below 0 rescans the RTTY and CW windows, 1 (RTTY) the RTTY windows,
// 2 (CW) the CW keyboard window, anything else neither.
inline constexpr int kScanEverything = -1;

// The discovery pass. `updateActiveRadio` runs once the main window and the entry bar
// are known; nothing after the main window search runs when the logger is not there.
void FindLoggerWindows(const Platform& platform, LoggerWindows& logger, int scanMode,
                       const std::function<void()>& updateActiveRadio);

// The topmost window whose title begins with `prefix` (at most 63 characters count).
WindowHandle FindWindowByTitlePrefix(const Platform& platform, TitlePrefixSearch& search,
                                     std::string_view prefix);

// Puts the RTTY windows in the slots of their radios, from the positions in writelog.ini.
void OrderRttyWindows(const Platform& platform, LoggerWindows& logger);

// Raises (true) or lowers (false) the logger's tuning windows.
void SetTuningWindowsOnTop(const Platform& platform, bool onTop);

// The window serving a radio through the contest file's "RttyTxMap%d"/"RttyRxMap%d"; a
// map value outside 0..3 names no window, so nothing is sent to a wrong transmitter.
WindowHandle RttyKeyboardWindowFor(const LoggerWindows& logger, const ProfileFile& contest,
                                   int radio);
WindowHandle RttyReceiverWindowFor(const LoggerWindows& logger, const ProfileFile& contest,
                                   int radio);

// Radio r's Rttyrite window: the one at its saved position, else slot r of
// `rttyriteWindows` unless that window is another radio's; null for neither.
WindowHandle RttyriteWindowFor(const LoggerWindows& logger, int radio);

}  // namespace quillo
