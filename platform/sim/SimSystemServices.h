// Module path, Windows folder, sleeping on the virtual clock, UTC time, whole files.
#pragma once

#include <optional>
#include <string>

#include "platform/SystemServices.h"
#include "platform/Win32Constants.h"
#include "platform/sim/Journal.h"
#include "platform/sim/SimFileSystem.h"

namespace quillo::sim {

class SimSystemServices final : public SystemServices {
public:
    SimSystemServices(SimFileSystem& files, Journal& journal, VirtualClock& clock)
        : files_(files), journal_(journal), clock_(clock) {}

    std::string modulePath = "C:\\Quillo\\Quillo.exe";
    std::string windowsFolder = "C:\\Windows";
    SystemTime startTime{2024, 3, 5, 14, 7, 9, 0};  // UTC at virtual time 0
    // The program under test's integrity level; nothing: its token cannot be read.
    std::optional<IntegrityLevel> ownIntegrityLevel = kIntegrityMedium;

    int GetModuleFileNameA(char* buffer, int size) override;
    unsigned GetWindowsDirectoryA(char* buffer, unsigned size) override;
    void Sleep(unsigned milliseconds) override;
    std::uint32_t GetTickCount() override;
    SystemTime GetSystemTime() override;
    bool MoveFileExA(const std::string& from, const std::string& to,
                     std::uint32_t flags) override;
    std::uint32_t GetLastError() override { return files_.LastError(); }
    bool WriteWholeFile(const std::string& path, const std::string& bytes) override;
    std::optional<IntegrityLevel> OwnIntegrityLevel() override { return ownIntegrityLevel; }

private:
    SimFileSystem& files_;
    Journal& journal_;
    VirtualClock& clock_;
};

}  // namespace quillo::sim
