// The profile-file functions of kernel32, called as they are.
#pragma once

#include "platform/ProfileFiles.h"

namespace quillo::win32 {

class Win32ProfileFiles final : public ProfileFiles {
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
};

}  // namespace quillo::win32
