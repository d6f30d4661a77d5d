// kernel32's module, folder, clock and file services.
#pragma once

#include "platform/SystemServices.h"

namespace quillo::win32 {

class Win32SystemServices final : public SystemServices {
public:
    int GetModuleFileNameA(char* buffer, int size) override;
    unsigned GetWindowsDirectoryA(char* buffer, unsigned size) override;
    void Sleep(unsigned milliseconds) override;
    std::uint32_t GetTickCount() override;
    SystemTime GetSystemTime() override;
    bool MoveFileExA(const std::string& from, const std::string& to,
                     std::uint32_t flags) override;
    std::uint32_t GetLastError() override;
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    std::optional<IntegrityLevel> OwnIntegrityLevel() override;
};

}  // namespace quillo::win32
