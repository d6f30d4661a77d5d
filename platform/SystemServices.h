// kernel32 services besides profile files and serial ports.
#pragma once

#include <optional>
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
    // MOVEFILE_ flags; 0 moves as MoveFileA does.
    virtual bool MoveFileExA(const std::string& from, const std::string& to,
                             std::uint32_t flags) = 0;
    // Why the last file operation of this thread failed (a Win32 error code).
    virtual std::uint32_t GetLastError() = 0;
    // Writes the bytes as they are (no line-end translation); false when the file
    // cannot be created, for instance because its folder does not exist.
    virtual bool WriteWholeFile(const std::string& path, const std::string& bytes) = 0;
    // This process's integrity level; nothing when its token cannot be read.
    virtual std::optional<IntegrityLevel> OwnIntegrityLevel() = 0;
};

}  // namespace quillo
