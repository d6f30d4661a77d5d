#include "tools/quillo-check/SerialRead.h"

#include <windows.h>

namespace quillo::check {
namespace {

// Each read waits at most this long, so `enough` is asked often.
constexpr DWORD kReadMilliseconds = 100;

bool Configure(HANDLE port) {
    DCB settings{};
    settings.DCBlength = sizeof settings;
    if (!GetCommState(port, &settings)) return false;
    settings.BaudRate = CBR_9600;
    settings.ByteSize = 8;
    settings.Parity = NOPARITY;
    settings.StopBits = ONESTOPBIT;
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = kReadMilliseconds;
    return SetCommState(port, &settings) && SetCommTimeouts(port, &timeouts);
}

}  // namespace

PortRead ReadPort(const std::string& port, int milliseconds, const std::function<void()>& opened,
                  const std::function<bool(const std::string&)>& enough) {
    PortRead read;
    // The device name reaches COM10 and above too.
    HANDLE handle = CreateFileA(("\\\\.\\" + port).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        read.detail = "CreateFile " + port + ": Windows error " + std::to_string(GetLastError());
        read.error = port + " would not open";
        return read;
    }
    read.opened = Configure(handle);
    if (!read.opened) {
        read.detail = "SetCommState " + port + ": Windows error " + std::to_string(GetLastError());
        read.error = port + " would not take 9600 baud, 8 data bits, no parity, 1 stop bit";
    }
    if (read.opened) opened();
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (read.opened && !enough(read.bytes) && GetTickCount64() < until) {
        char buffer[256];
        DWORD got = 0;
        if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) break;
        read.bytes.append(buffer, got);
    }
    CloseHandle(handle);
    return read;
}

}  // namespace quillo::check
