// Which of the logger's radios has the operator's focus, in which mode, and what the
// serial ports are told about it.
#pragma once

#include "engine/LoggerWindows.h"
#include "platform/Platform.h"

namespace quillo {

inline constexpr int kModeRtty = 1;
inline constexpr int kModeCw = 2;
inline constexpr int kModePhone = 3;

struct RadioPorts {
    SerialHandle portA = kInvalidSerial;   // radio 0's frequency
    SerialHandle portB = kInvalidSerial;   // radio 1's frequency
    SerialHandle portAB = kInvalidSerial;  // DTR tells which radio is active
    bool reverseAB = false;
};

// The panel state the scan changes besides its result.
struct ActiveRadioTarget {
    WindowHandle panel = 0;  // its title shows the active radio's status text
    int* operatingMode = nullptr;
};

// Brings the logger forward, reads its entry windows and returns the active radio
// (0 when none is found, and the title says so).
int UpdateActiveRadio(const Platform& platform, const LoggerWindows& logger,
                      const RadioPorts& ports, const ActiveRadioTarget& target);

// The poll, which runs whatever the operator is doing: it sends the frequencies, and
// reads the active radio only where that takes the keyboard from no one, while the
// logger is in front already or is gone. Otherwise the mode, the title and the DTR line
// keep their last state.
void PollActiveRadio(const Platform& platform, const LoggerWindows& logger,
                     const RadioPorts& ports, const ActiveRadioTarget& target);

// The operating mode a status text names: "CW" before "FSK", anything else phone.
int OperatingModeOf(std::string_view statusText);

}  // namespace quillo
