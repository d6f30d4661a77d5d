// kernel32 services besides profile files and serial ports.
#pragma once

#include <string>

#include "platform/Types.h"

namespace quillo {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    virtual int GetModuleFileNameA(char* buffer, int size) = 0;
    virtual unsigned GetWindowsDirectoryA(char* buffer, unsigned size) = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    virtual std::uint32_t GetTickCount() = 0;
    virtual SystemTime GetSystemTime() = 0;  // UTC
    virtual bool MoveFileA(const std::string& from, const std::string& to) = 0;
    // Writes the bytes as they are (no line-end translation); false when the file
    // cannot be created, for instance because its folder does not exist.
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;
};

}  // namespace quillo
