#include "platform/sim/SimProfileFiles.h"

#include <algorithm>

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

std::uint32_t SimProfileFiles::GetPrivateProfileSectionA(const std::string& section,
                                                         char* buffer, std::uint32_t size,
                                                         const std::string& path) {
    return profile::ReadSection(files_.Read(path), section, buffer, size);
}

std::uint32_t SimProfileFiles::GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                              const std::string& path) {
    return profile::ReadSectionNames(files_.Read(path), buffer, size);
}

bool SimProfileFiles::WritePrivateProfileSectionA(const std::string& section,
                                                  const std::string& lines,
                                                  const std::string& path) {
    const bool written =
        files_.Write(path, profile::WriteSection(files_.Read(path), section, lines));
    // The first line and how many follow; the file holds them all.
    const std::string first = lines.substr(0, lines.find('\0'));
    const auto more = std::count(lines.begin(), lines.end(), '\0') - 1;
    journal_.Add(std::string(written ? "profile write section " : "profile write section failed ") +
                 path + " [" + section + "] " + first +
                 (more > 0 ? " and " + std::to_string(more) + " more" : ""));
    return written;
}

}  // namespace quillo::sim
