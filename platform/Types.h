// Value types shared by every platform interface. They keep the Win32 widths so that
// message ids, WPARAM/LPARAM values and colours pass through unchanged.
#pragma once

#include <cstdint>

namespace quillo {

using WindowHandle = std::uintptr_t;  // HWND; 0 is the null handle
using MenuHandle = std::uintptr_t;    // HMENU
using FontHandle = std::uintptr_t;    // HFONT
using IconHandle = std::uintptr_t;    // HICON
using CursorHandle = std::uintptr_t;  // HCURSOR
using GdiObject = std::uintptr_t;     // HGDIOBJ: a pen, a brush or a font
using DeviceContext = std::uintptr_t; // HDC
using SerialHandle = std::intptr_t;   // HANDLE of an open COM port
using MessageId = std::uint32_t;      // UINT
using WParam = std::uintptr_t;        // WPARAM
using LParam = std::intptr_t;         // LPARAM
using LResult = std::intptr_t;        // LRESULT
using Colour = std::uint32_t;         // COLORREF, 0x00BBGGRR
using DpiAwarenessContext = std::intptr_t;  // DPI_AWARENESS_CONTEXT; 0 is none
using IntegrityLevel = std::uint32_t;       // the RID of a token's mandatory label
using MonitorHandle = std::uintptr_t;       // HMONITOR; 0 is none

// INVALID_HANDLE_VALUE: what a port holds while it is not open.
inline constexpr SerialHandle kInvalidSerial = -1;

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    // PtInRect: left and top inside, right and bottom outside.
    bool Contains(std::int32_t x, std::int32_t y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    bool operator==(const Rect&) const = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// SIZE, field for field.
struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    bool operator==(const Size&) const = default;
};

// LOGFONTA, field for field.
struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};  // LF_FACESIZE
    bool operator==(const LogFont&) const = default;
};

// The DCB fields the panel sets; `native` carries the backend's whole DCB so that
// every other setting survives a Get/Set round trip as the port had it.
struct CommState {
    std::uint32_t baudRate = 0;
    std::uint8_t byteSize = 0;
    std::uint8_t parity = 0;
    std::uint8_t stopBits = 0;
    unsigned char native[128] = {};
};

// COMMTIMEOUTS, in milliseconds. A write may take writeTotalConstant plus
// writeTotalMultiplier for each byte; both 0 let it wait for ever on a device that has
// stopped reading.
struct CommTimeouts {
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;
    bool operator==(const CommTimeouts&) const = default;
};

// SYSTEMTIME, the fields a snapshot name needs.
struct SystemTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

}  // namespace quillo
