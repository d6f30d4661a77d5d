// The logger's windows as the last discovery pass found them: one record per process,
// written only by the discovery pass, read by everything that talks to the logger.
#pragma once

#include <array>
#include <string>

#include "platform/SystemServices.h"
#include "platform/Types.h"

namespace quillo {

struct LoggerWindows {
    WindowHandle mainWindow = 0;
    WindowHandle entryBar = 0;
    WindowHandle floatingEntryFrame = 0;
    WindowHandle cwKeyboardWindow = 0;
    std::array<WindowHandle, 4> rttyKeyboardWindows = {};
    std::array<WindowHandle, 4> rttyriteWindows = {};
    std::array<WindowHandle, 4> rttyReceiverWindows = {};
    // Radio r's Rttyrite window, found at the position writelog.ini saved for it; null
    // where no window is known to be the radio's. `rttyriteWindows` keeps the order found.
    std::array<WindowHandle, 4> rttyriteWindowsByRadio = {};
};

// FindWindowByTitlePrefix's search: the prefix (at most 63 characters) and the result.
struct TitlePrefixSearch {
    std::array<char, 64> prefix = {};
    WindowHandle found = 0;
};

struct LoggerRecord {
    LoggerWindows windows;
    TitlePrefixSearch titleSearch;
};

// The process's one record; host tests make their own.
LoggerRecord& ProcessLoggerRecord();

// The logger's settings file, writelog.ini in the Windows folder. The path is built in
// 128 characters; a longer one names no file, and its readers' defaults apply.
std::string WritelogIniPath(SystemServices& system);

// The logger's control ids and the titles and class that identify its windows.
inline constexpr int kEntryBarId = 39402;
inline constexpr int kDockedEntryBarId = 59402;
inline constexpr int kTopDockBarId = 59419;
inline constexpr int kLeftDockBarId = 59420;
inline constexpr int kRightDockBarId = 59421;
inline constexpr int kBottomDockBarId = 59422;
inline constexpr int kFloatingDockBarId = 59423;
inline constexpr int kFirstEntryWindowId = 1100;
inline constexpr int kFirstStatusTextId = 1200;
inline constexpr int kRttyKeyboardEditId = 1000;
inline constexpr int kRttyAfcControlId = 1032;

inline constexpr char kMainWindowTitlePart[] = " - WriteLog";
inline constexpr char kCwKeyboardClass[] = "QZVN_CW";
inline constexpr char kRttyKeyboardTitle[] = "Transmitting from keyboard. Alt+K to close.";
inline constexpr char kRttyReceiverTitle[] = "WriteLog RTTY Receiver";
inline constexpr char kRttyriteTitleEnd[] = " - Rttyrite";

}  // namespace quillo
