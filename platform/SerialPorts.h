// Serial ports (kernel32 on a COM device path).
#pragma once

#include <cstddef>
#include <string>

#include "platform/Types.h"

namespace quillo {

class SerialPorts {
public:
    virtual ~SerialPorts() = default;

    // CreateFileA(path, read | write, no sharing, OPEN_EXISTING); kInvalidSerial on failure.
    virtual SerialHandle CreateFileA(const std::string& devicePath) = 0;
    virtual bool GetCommState(SerialHandle port, CommState* state) = 0;
    virtual bool SetCommState(SerialHandle port, const CommState& state) = 0;
    virtual bool SetCommTimeouts(SerialHandle port, const CommTimeouts& timeouts) = 0;
    // False unless every byte went; a write whose time ran out gives back how many did.
    virtual bool WriteFile(SerialHandle port, const unsigned char* bytes, std::size_t count,
                           std::size_t* written) = 0;
    virtual bool EscapeCommFunction(SerialHandle port, std::uint32_t function) = 0;
    virtual bool CloseHandle(SerialHandle port) = 0;
    // GetLastError() after a failed call, for the port messages.
    virtual std::uint32_t GetLastError() = 0;
};

}  // namespace quillo
