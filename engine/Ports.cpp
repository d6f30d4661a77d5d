#include "engine/Ports.h"

#include "platform/Win32Constants.h"
#include "store/ContestFile.h"
#include "store/SectionReads.h"

namespace quillo {
namespace {

// The port names of the dialog's list are at most 6 characters ("COM16:").
constexpr std::uint32_t kPortNameBuffer = 8;

struct PortKey {
    const char* key;
    const char* message;
    SerialHandle RadioPorts::*handle;
    bool frequencies;  // ports A and B carry frames and get their line settings
};

constexpr PortKey kPortKeys[] = {
    {"PortA", "Can't open ISB Port A - ", &RadioPorts::portA, true},
    {"PortB", "Can't open ISB Port B - ", &RadioPorts::portB, true},
    {"PortAB", "Can't open AB Port - ", &RadioPorts::portAB, false},
};

// What the frequency frames need on the line: 9600 baud, 8 data bits, no parity, 1 stop.
void SetLineSettings(SerialPorts& serial, SerialHandle port) {
    CommState state;
    serial.GetCommState(port, &state);
    state.baudRate = 9600;
    state.byteSize = 8;
    state.parity = kNoParity;
    state.stopBits = kOneStopBit;
    serial.SetCommState(port, state);
}

// A frame's 11 bytes take about 12 ms at 9600 baud. A device that has not taken them in
// a fifth of a second has stopped reading: the frame is dropped and the next poll tries
// again, instead of the write holding the panel until the device reads.
CommTimeouts WriteTimeouts() {
    CommTimeouts timeouts;
    timeouts.writeTotalMultiplier = 2;
    timeouts.writeTotalConstant = 200;
    return timeouts;
}

}  // namespace

std::optional<std::string> SerialDevicePath(std::string_view portName) {
    if (portName.substr(0, 3) != "COM") return std::nullopt;
    // The list writes "COM3:"; a hand-written "COM3" keeps its last digit.
    if (portName.back() == ':') portName.remove_suffix(1);
    return "\\\\.\\" + std::string(portName);
}

void ClosePorts(const Platform& platform, RadioPorts& ports) {
    for (const PortKey& port : kPortKeys) {
        SerialHandle& handle = ports.*port.handle;
        if (handle != kInvalidSerial) platform.serial.CloseHandle(handle);
        handle = kInvalidSerial;
    }
}

void OpenPorts(const Platform& platform, const ProfileFile& contest, WindowHandle panel,
               RadioPorts& ports) {
    platform.windows.KillTimer(panel, kPollTimerId);
    ClosePorts(platform, ports);
    bool anyOpen = false;
    // The three names with one read of the section; the poll rate after any message below
    // is read as it then stands.
    SectionReads reads(platform.profiles);
    const ProfileFile names{reads, contest.path};
    for (const PortKey& port : kPortKeys) {
        const std::string name = names.ReadString(kLocationsSection, port.key, "None",
                                                  kPortNameBuffer);
        const std::optional<std::string> path = SerialDevicePath(name);
        if (!path) continue;
        SerialHandle& handle = ports.*port.handle;
        handle = platform.serial.CreateFileA(*path);
        if (handle == kInvalidSerial) {
            platform.dialogs.MessageBoxA(panel, port.message + name, "Quillo - Port Unavailable",
                                         kMbOk);
            continue;
        }
        anyOpen = true;
        if (port.frequencies) SetLineSettings(platform.serial, handle);
        platform.serial.SetCommTimeouts(handle, WriteTimeouts());
    }
    if (!anyOpen) return;
    const int pollRate = contest.ReadInt(kLocationsSection, "PollRate", 5000);
    if (pollRate != 0) {
        platform.windows.SetTimer(panel, kPollTimerId, static_cast<unsigned>(pollRate));
    }
}

}  // namespace quillo
