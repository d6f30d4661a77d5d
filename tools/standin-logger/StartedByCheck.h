// The stand-in logger's window is titled as WriteLog's is, so a panel beside it would drive
// it in place of the logger. It runs only when its starter put this variable into its
// environment, which QuilloCheck and the tests do and which no double click, shortcut,
// file dropped on it or Start menu entry can give it; otherwise it says what it is and ends.
#pragma once

namespace standin {

inline constexpr char kStartVariable[] = "QUILLO_STANDIN";
inline constexpr char kStartValue[] = "QuilloCheck";

// Whether the process was started with kStartVariable=kStartValue in its environment.
bool StartedByCheck();

// The box that a start by anything else shows, titled so that no panel takes it for the
// logger.
inline constexpr char kNotAloneTitle[] = "QuilloCheck's stand-in logger";
inline constexpr char kNotAloneText[] =
    "This is not WriteLog. standin-logger.exe is a part of QuilloCheck: QuilloCheck.exe "
    "starts it for a minute to check Quillo on this PC, and it does nothing on its own.\n\n"
    "To operate, start WriteLog with your log open, then Quillo.exe.\n"
    "To check Quillo before a contest, close WriteLog and run QuilloCheck.exe.";

}  // namespace standin
