// The journal: one line per message that the panel could have sent to one of the
// logger's windows, written at once so that a test can poll the file.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

class Journal {
public:
    Journal() = default;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    // Creates (or empties) the file; false when it cannot be written.
    bool Open(const std::string& path);

    // "ROLE MESSAGE WPARAM LPARAM TIME": wParam in decimal, lParam in hexadecimal,
    // TIME in milliseconds since 1970 (UTC).
    void Write(const std::string& role, UINT message, WPARAM wParam, LPARAM lParam);

    // The first line, once every window is up and writelog.ini is written: the DPI
    // awareness the logger has and the screen's dpi as it sees them,
    // "logger DPI-UNAWARE 96 0x00000000 TIME" (DpiAwareness.h names the others).
    void WriteDpiAwareness(const std::string& awareness, int dpi);

    // The line after it: "logger READY PID 0x00000000 TIME".
    void WriteReady();

private:
    void WriteLine(const std::string& entry);

    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// Whether a message that WINDOW receives goes into the journal: keys, characters, left
// clicks and commands; of the notifications from its own controls only button clicks.
bool IsJournaled(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace standin
