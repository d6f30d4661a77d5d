// Windows drops, without a word, every message a program posts to the windows of a
// program running with higher rights (User Interface Privilege Isolation): a logger
// started as administrator beside a panel started normally ignores every press.
#pragma once

#include <optional>

#include "platform/Platform.h"

namespace quillo {

inline constexpr char kLoggerRightsCaption[] = "Quillo - WriteLog as Administrator";
inline constexpr char kLoggerRightsText[] =
    "WriteLog is running with higher rights than Quillo: it was started as administrator "
    "and Quillo was not. Windows drops everything Quillo sends to it, so buttons, scratch "
    "pads and hotkeys do nothing in WriteLog.\r\n\r\n"
    "Start both programs the same way: close them and start both normally, or both as "
    "administrator.";

// True only when both levels are known and the logger's is above the panel's.
bool LoggerOutranksPanel(std::optional<IntegrityLevel> logger, std::optional<IntegrityLevel> panel);

// Shows the box when the logger whose main window is `loggerMain` outranks this program
// and `told` is still false, and then sets it: the operator hears it once a run.
void TellWhenLoggerOutranksPanel(const Platform& platform, WindowHandle panel,
                                 WindowHandle loggerMain, bool& told);

}  // namespace quillo
