// The Windows profile-file functions. The win32 backend calls kernel32; the simulated
// desktop runs the project's own implementation (platform/sim/ProfileFormat.h) over its
// files.
#pragma once

#include <cstdint>
#include <string>

namespace quillo {

class ProfileFiles {
public:
    virtual ~ProfileFiles() = default;

    // Copies at most size - 1 characters of the value (or of the default) and a NUL;
    // returns the number copied.
    virtual std::uint32_t GetPrivateProfileStringA(const std::string& section,
                                                   const std::string& key,
                                                   const std::string& defaultValue,
                                                   char* buffer, std::uint32_t size,
                                                   const std::string& path) = 0;
    virtual std::uint32_t GetPrivateProfileIntA(const std::string& section,
                                                const std::string& key, int defaultValue,
                                                const std::string& path) = 0;
    virtual bool WritePrivateProfileStringA(const std::string& section,
                                            const std::string& key,
                                            const std::string& value,
                                            const std::string& path) = 0;
};

}  // namespace quillo
