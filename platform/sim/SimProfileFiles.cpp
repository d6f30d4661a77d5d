#include "platform/sim/SimProfileFiles.h"

#include "platform/sim/ProfileFormat.h"

namespace quillo::sim {

std::uint32_t SimProfileFiles::GetPrivateProfileStringA(const std::string& section,
                                                        const std::string& key,
                                                        const std::string& defaultValue,
                                                        char* buffer, std::uint32_t size,
                                                        const std::string& path) {
    return profile::ReadString(files_.Read(path), section, key, defaultValue, buffer, size);
}

std::uint32_t SimProfileFiles::GetPrivateProfileIntA(const std::string& section,
                                                     const std::string& key, int defaultValue,
                                                     const std::string& path) {
    return profile::ReadInt(files_.Read(path), section, key, defaultValue);
}

bool SimProfileFiles::WritePrivateProfileStringA(const std::string& section,
                                                 const std::string& key,
                                                 const std::string& value,
                                                 const std::string& path) {
    const bool written =
        files_.Write(path, profile::WriteString(files_.Read(path), section, key, value));
    journal_.Add(std::string(written ? "profile write " : "profile write failed ") + path +
                 " [" + section + "] " + key + "=" + value);
    return written;
}

}  // namespace quillo::sim
