// Serial ports over kernel32's file and comm calls. Ports it opened and nobody closed
// are closed when it goes.
#pragma once

#include "platform/SerialPorts.h"
#include "platform/win32/OwnedHandles.h"
#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

class Win32SerialPorts final : public SerialPorts {
public:
    Win32SerialPorts();

    SerialHandle CreateFileA(const std::string& devicePath) override;
    bool GetCommState(SerialHandle port, CommState* state) override;
    bool SetCommState(SerialHandle port, const CommState& state) override;
    bool SetCommTimeouts(SerialHandle port, const CommTimeouts& timeouts) override;
    bool WriteFile(SerialHandle port, const unsigned char* bytes, std::size_t count,
                   std::size_t* written) override;
    bool EscapeCommFunction(SerialHandle port, std::uint32_t function) override;
    bool CloseHandle(SerialHandle port) override;
    std::uint32_t GetLastError() override;

private:
    OwnedHandles<HANDLE> ports_;
};

}  // namespace quillo::win32
