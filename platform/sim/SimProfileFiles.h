// The profile functions over the simulated disk, with the project's own implementation.
#pragma once

#include "platform/ProfileFiles.h"
#include "platform/sim/Journal.h"
#include "platform/sim/SimFileSystem.h"

namespace quillo::sim {

class SimProfileFiles final : public ProfileFiles {
public:
    SimProfileFiles(SimFileSystem& files, Journal& journal) : files_(files), journal_(journal) {}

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

private:
    SimFileSystem& files_;
    Journal& journal_;
};

}  // namespace quillo::sim
