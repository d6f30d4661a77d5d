#include "platform/win32/Win32SerialPorts.h"

#include <algorithm>
#include <cstring>

namespace quillo::win32 {

namespace {

static_assert(sizeof(DCB) <= sizeof(CommState::native), "CommState must carry a whole DCB");

HANDLE ToPort(SerialHandle port) { return ToNative<HANDLE>(static_cast<std::uintptr_t>(port)); }

bool ClosePort(HANDLE port) { return ::CloseHandle(port) != FALSE; }

// The DCB a state came from, or, for a state the port never reported, the defaults
// that a mode string gives (Windows refuses a DCB whose XON and XOFF characters match).
DCB BaseDcb(const CommState& state) {
    DCB dcb{};
    std::memcpy(&dcb, state.native, sizeof dcb);
    if (dcb.DCBlength == sizeof dcb) return dcb;
    dcb = DCB{};
    dcb.DCBlength = sizeof dcb;
    ::BuildCommDCBA("9600,n,8,1", &dcb);
    return dcb;
}

}  // namespace

Win32SerialPorts::Win32SerialPorts() : ports_(ClosePort) {}

SerialHandle Win32SerialPorts::CreateFileA(const std::string& devicePath) {
    const HANDLE port = ::CreateFileA(devicePath.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) return kInvalidSerial;
    return static_cast<SerialHandle>(ToOpaque(ports_.Adopt(port)));
}

bool Win32SerialPorts::GetCommState(SerialHandle port, CommState* state) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (state == nullptr || !::GetCommState(ToPort(port), &dcb)) return false;
    *state = CommState{};
    state->baudRate = dcb.BaudRate;
    state->byteSize = dcb.ByteSize;
    state->parity = dcb.Parity;
    state->stopBits = dcb.StopBits;
    std::memcpy(state->native, &dcb, sizeof dcb);
    return true;
}

bool Win32SerialPorts::SetCommState(SerialHandle port, const CommState& state) {
    DCB dcb = BaseDcb(state);
    dcb.BaudRate = state.baudRate;
    dcb.ByteSize = state.byteSize;
    dcb.Parity = state.parity;
    dcb.StopBits = state.stopBits;
    return ::SetCommState(ToPort(port), &dcb) != FALSE;
}

bool Win32SerialPorts::SetCommTimeouts(SerialHandle port, const CommTimeouts& timeouts) {
    COMMTIMEOUTS native{timeouts.readInterval, timeouts.readTotalMultiplier,
                        timeouts.readTotalConstant, timeouts.writeTotalMultiplier,
                        timeouts.writeTotalConstant};
    return ::SetCommTimeouts(ToPort(port), &native) != FALSE;
}

bool Win32SerialPorts::WriteFile(SerialHandle port, const unsigned char* bytes, std::size_t count,
                                 std::size_t* written) {
    std::size_t done = 0;
    bool ok = bytes != nullptr || count == 0;
    if (!ok) ::SetLastError(ERROR_INVALID_PARAMETER);
    while (ok && done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, MAXDWORD));
        DWORD wrote = 0;
        ok = ::WriteFile(ToPort(port), bytes + done, chunk, &wrote, nullptr) != FALSE;
        done += wrote;
        // A write whose time ran out succeeds with less: trying the rest would wait again
        // on a device that is not reading.
        if (ok && wrote < chunk) {
            ::SetLastError(ERROR_TIMEOUT);
            ok = false;
        }
    }
    if (written != nullptr) *written = done;
    return ok;
}

bool Win32SerialPorts::EscapeCommFunction(SerialHandle port, std::uint32_t function) {
    return ::EscapeCommFunction(ToPort(port), function) != FALSE;
}

bool Win32SerialPorts::CloseHandle(SerialHandle port) {
    // A port closed before, or never ours: closing the value again could close
    // whatever handle has since reused it.
    if (!ports_.Owns(ToPort(port))) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return ports_.Release(ToPort(port));
}

std::uint32_t Win32SerialPorts::GetLastError() { return ::GetLastError(); }

}  // namespace quillo::win32
