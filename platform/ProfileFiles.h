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

    // The section's lines, each followed by a NUL, and one more NUL after the last;
    // returns the count before that last NUL, or size - 2 when the lines did not fit.
    virtual std::uint32_t GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                                    std::uint32_t size,
                                                    const std::string& path) = 0;
    // Every section's name, listed as GetPrivateProfileSectionA lists lines.
    virtual std::uint32_t GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                         const std::string& path) = 0;
    // `lines`: each line of the section followed by a NUL.
    virtual bool WritePrivateProfileSectionA(const std::string& section,
                                             const std::string& lines,
                                             const std::string& path) = 0;
};

}  // namespace quillo
