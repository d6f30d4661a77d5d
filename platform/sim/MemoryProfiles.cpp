#include "platform/sim/MemoryProfiles.h"

#include "platform/sim/ProfileFormat.h"

namespace quillo::profile {

std::uint32_t MemoryProfiles::GetPrivateProfileStringA(const std::string& section,
                                                       const std::string& key,
                                                       const std::string& defaultValue,
                                                       char* buffer, std::uint32_t size,
                                                       const std::string& path) {
    return ReadString(File(path), section, key, defaultValue, buffer, size);
}

std::uint32_t MemoryProfiles::GetPrivateProfileIntA(const std::string& section,
                                                    const std::string& key, int defaultValue,
                                                    const std::string& path) {
    return ReadInt(File(path), section, key, defaultValue);
}

bool MemoryProfiles::WritePrivateProfileStringA(const std::string& section,
                                                const std::string& key, const std::string& value,
                                                const std::string& path) {
    files[path] = WriteString(File(path), section, key, value);
    return true;
}

std::uint32_t MemoryProfiles::GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                                        std::uint32_t size,
                                                        const std::string& path) {
    return ReadSection(File(path), section, buffer, size);
}

std::uint32_t MemoryProfiles::GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                             const std::string& path) {
    return ReadSectionNames(File(path), buffer, size);
}

bool MemoryProfiles::WritePrivateProfileSectionA(const std::string& section,
                                                 const std::string& lines,
                                                 const std::string& path) {
    files[path] = WriteSection(File(path), section, lines);
    return true;
}

std::optional<std::string> MemoryProfiles::File(const std::string& path) const {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

}  // namespace quillo::profile
