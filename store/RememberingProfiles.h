// Profile functions that remember the string values they read and wrote, for a run of
// reads over keys whose values were just read or written: the catalogue's reading right
// after its seeding at start, which would otherwise read the file's 265 entries twice.
// A value is given from memory only where the file would give the same.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/ProfileFiles.h"

namespace quillo {

class RememberingProfiles final : public ProfileFiles {
public:
    explicit RememberingProfiles(ProfileFiles& profiles) : profiles_(profiles) {}

    std::uint32_t GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                           const std::string& defaultValue, char* buffer,
                                           std::uint32_t size, const std::string& path) override;
    std::uint32_t GetPrivateProfileIntA(const std::string& section, const std::string& key,
                                        int defaultValue, const std::string& path) override;
    bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                    const std::string& value, const std::string& path) override;

private:
    ProfileFiles& profiles_;
    // By path, then section and key without case, as the profile functions find them.
    std::map<std::string, std::string> values_;
};

}  // namespace quillo
