// The profile functions over files held in memory, by the project's own rules: for the
// tests that run the same calls over kernel32 and over these rules, and for a benchmark's
// floor whose profile calls cost nothing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ProfileFiles.h"

namespace quillo::profile {

class MemoryProfiles final : public ProfileFiles {
public:
    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override;
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override;
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override;
    std::uint32_t GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                            std::uint32_t size, const std::string& path) override;
    std::uint32_t GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                 const std::string& path) override;
    bool WritePrivateProfileSectionA(const std::string& section, const std::string& lines,
                                     const std::string& path) override;

    // A file's bytes, or nothing when it does not exist.
    std::optional<std::string> File(const std::string& path) const;

    // By path.
    std::map<std::string, std::string> files;
};

}  // namespace quillo::profile
