// The stand-in logger's one record: its options, its windows and what it remembers.
// Every window procedure reaches it through the window's user data.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <vector>

#include "tools/standin-logger/Journal.h"
#include "tools/standin-logger/Options.h"

namespace standin {

struct Watched;

// The RTTY windows that serve one radio.
struct RttySet {
    HWND rttyrite = nullptr;
    HWND keyboard = nullptr;  // "Transmitting from keyboard. Alt+K to close."
    HWND receiver = nullptr;  // "WriteLog RTTY Receiver"
};

struct StandIn {
    StandIn();
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    HINSTANCE instance = nullptr;
    Options options;
    Journal journal;

    HWND main = nullptr;
    HWND floatingFrame = nullptr;
    HWND entryBar = nullptr;
    std::array<HWND, kMaxRadios> entries{};
    int focus = -1;  // the radio whose entry window has the focus, -1 for none

    HWND cwKeyboard = nullptr;
    std::array<RttySet, kMaxRadios> rtty{};

    HWND writelogBox = nullptr;
    HWND packetSpotBox = nullptr;
    HWND wae = nullptr;

    // Every window whose messages go into the journal (see Watch.h).
    std::vector<std::unique_ptr<Watched>> watched;
};

}  // namespace standin
