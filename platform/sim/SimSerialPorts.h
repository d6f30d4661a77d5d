// Serial ports that record their line settings, timeouts, the bytes written and DTR
// changes, and that a test can make fail to open or take away while they are open.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/SerialPorts.h"
#include "platform/sim/Journal.h"

namespace quillo::sim {

struct SimPort {
    std::string devicePath;       // "\\.\COM3"
    bool failOpen = false;        // CreateFileA fails with openError
    std::uint32_t openError = 5;  // ERROR_ACCESS_DENIED: the port is in use
    // The device went away (a USB adapter pulled out): it no longer opens, and every call
    // but CloseHandle on a handle still open fails.
    bool gone = false;
    CommState state{1200, 7, 2, 0, {}};  // what the port had before anyone set it
    std::optional<CommTimeouts> timeouts;  // nothing until someone sets them
    std::string written;
    std::vector<bool> dtr;        // every SETDTR (true) and CLRDTR (false), in order
    int openCount = 0;            // handles currently open
};

class SimSerialPorts final : public SerialPorts {
public:
    explicit SimSerialPorts(Journal& journal) : journal_(journal) {}

    // A port that exists on this machine, by its device path.
    SimPort& AddPort(const std::string& devicePath);
    SimPort* Port(const std::string& devicePath);
    // Handles opened and not yet closed, over every port.
    std::size_t OpenHandles() const { return open_.size(); }

    SerialHandle CreateFileA(const std::string& devicePath) override;
    bool GetCommState(SerialHandle port, CommState* state) override;
    bool SetCommState(SerialHandle port, const CommState& state) override;
    bool SetCommTimeouts(SerialHandle port, const CommTimeouts& timeouts) override;
    bool WriteFile(SerialHandle port, const unsigned char* bytes, std::size_t count,
                   std::size_t* written) override;
    bool EscapeCommFunction(SerialHandle port, std::uint32_t function) override;
    bool CloseHandle(SerialHandle port) override;
    std::uint32_t GetLastError() override { return lastError_; }

private:
    // The port behind an open handle whose device is still there.
    SimPort* Open(SerialHandle port);

    Journal& journal_;
    std::map<std::string, SimPort> ports_;      // by device path as given
    std::map<SerialHandle, std::string> open_;  // handle -> device path
    SerialHandle nextHandle_ = 0x700;
    std::uint32_t lastError_ = 0;
};

}  // namespace quillo::sim
