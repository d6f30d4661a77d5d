#include "platform/sim/SimSerialPorts.h"

#include "platform/Win32Constants.h"

namespace quillo::sim {
namespace {
constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorInvalidHandle = 6;
// What many USB adapters' drivers answer once their device is pulled out.
constexpr std::uint32_t kErrorBadCommand = 22;
}  // namespace

SimPort& SimSerialPorts::AddPort(const std::string& devicePath) {
    SimPort& port = ports_[devicePath];
    port.devicePath = devicePath;
    return port;
}

SimPort* SimSerialPorts::Port(const std::string& devicePath) {
    const auto found = ports_.find(devicePath);
    return found == ports_.end() ? nullptr : &found->second;
}

SimPort* SimSerialPorts::Open(SerialHandle port) {
    const auto found = open_.find(port);
    if (found == open_.end()) {
        lastError_ = kErrorInvalidHandle;
        return nullptr;
    }
    SimPort* open = Port(found->second);
    if (open->gone) {
        lastError_ = kErrorBadCommand;
        return nullptr;
    }
    return open;
}

SerialHandle SimSerialPorts::CreateFileA(const std::string& devicePath) {
    SimPort* port = Port(devicePath);
    if (port == nullptr || port->gone || port->failOpen) {
        lastError_ = port == nullptr || port->gone ? kErrorFileNotFound : port->openError;
        journal_.Add("serial open failed " + devicePath + " " + std::to_string(lastError_));
        return kInvalidSerial;
    }
    journal_.Add("serial open " + devicePath);
    ++port->openCount;
    const SerialHandle handle = nextHandle_++;
    open_[handle] = devicePath;
    return handle;
}

bool SimSerialPorts::GetCommState(SerialHandle handle, CommState* state) {
    SimPort* port = Open(handle);
    if (port == nullptr || state == nullptr) return false;
    *state = port->state;
    return true;
}

bool SimSerialPorts::SetCommState(SerialHandle handle, const CommState& state) {
    SimPort* port = Open(handle);
    if (port == nullptr) return false;
    port->state = state;
    journal_.Add("serial settings " + port->devicePath + " " + std::to_string(state.baudRate) +
                 " " + std::to_string(state.byteSize) + " " + std::to_string(state.parity) +
                 " " + std::to_string(state.stopBits));
    return true;
}

bool SimSerialPorts::SetCommTimeouts(SerialHandle handle, const CommTimeouts& timeouts) {
    SimPort* port = Open(handle);
    if (port == nullptr) return false;
    port->timeouts = timeouts;
    journal_.Add("serial timeouts " + port->devicePath + " " +
                 std::to_string(timeouts.readInterval) + " " +
                 std::to_string(timeouts.readTotalMultiplier) + " " +
                 std::to_string(timeouts.readTotalConstant) + " " +
                 std::to_string(timeouts.writeTotalMultiplier) + " " +
                 std::to_string(timeouts.writeTotalConstant));
    return true;
}

bool SimSerialPorts::WriteFile(SerialHandle handle, const unsigned char* bytes,
                               std::size_t count, std::size_t* written) {
    SimPort* port = Open(handle);
    if (written != nullptr) *written = 0;
    if (port == nullptr) return false;
    // By hand rather than by snprintf: the frames of a 48-hour contest come through here.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) hex += ' ';
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0x0F];
    }
    port->written.append(reinterpret_cast<const char*>(bytes), count);
    journal_.Add("serial write " + port->devicePath + " " + hex);
    if (written != nullptr) *written = count;
    return true;
}

bool SimSerialPorts::EscapeCommFunction(SerialHandle handle, std::uint32_t function) {
    SimPort* port = Open(handle);
    if (port == nullptr) return false;
    if (function != kSetDtr && function != kClrDtr) return false;
    port->dtr.push_back(function == kSetDtr);
    journal_.Add("serial dtr " + port->devicePath + (function == kSetDtr ? " set" : " clear"));
    return true;
}

bool SimSerialPorts::CloseHandle(SerialHandle handle) {
    // A handle closes whether or not its device is still there.
    const auto found = open_.find(handle);
    if (found == open_.end()) {
        lastError_ = kErrorInvalidHandle;
        return false;
    }
    SimPort& port = *Port(found->second);
    journal_.Add("serial close " + port.devicePath);
    --port.openCount;
    open_.erase(found);
    return true;
}

}  // namespace quillo::sim
