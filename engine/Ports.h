// The three serial ports named in the contest file, and the poll timer that keeps them
// up to date.
#pragma once

#include <string>

#include "engine/ActiveRadio.h"
#include "platform/Platform.h"
#include "store/Profile.h"

namespace quillo {

inline constexpr std::uintptr_t kPollTimerId = 3;

// "COM3:" opens "\\.\COM3": the device namespace reaches ports above COM9 too. A value
// that does not begin with "COM" names no port.
std::optional<std::string> SerialDevicePath(std::string_view portName);

// Closes the open ports, opens those the contest file names (a message for each that
// will not open) and starts the poll timer when a port is open and "PollRate" is not 0.
void OpenPorts(const Platform& platform, const ProfileFile& contest, WindowHandle panel,
               RadioPorts& ports);

void ClosePorts(const Platform& platform, RadioPorts& ports);

}  // namespace quillo
