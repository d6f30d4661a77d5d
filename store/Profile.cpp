#include "store/Profile.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace quillo {
namespace {
// Every missing-key check reads with this buffer, as the start-up sequence does.
constexpr std::uint32_t kPresenceBuffer = 1024;
}  // namespace

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue,
                                    std::uint32_t bufferSize) const {
    if (bufferSize == 0) return {};
    std::vector<char> buffer(bufferSize, '\0');
    const std::uint32_t count = profiles.GetPrivateProfileStringA(
        section, key, defaultValue, buffer.data(), bufferSize, path);
    // The caller sees a C string: it ends at the count or at an embedded NUL.
    const std::string_view filled(buffer.data(), std::min<std::size_t>(count, bufferSize - 1));
    return std::string(filled.substr(0, filled.find('\0')));
}

int ProfileFile::ReadInt(const std::string& section, const std::string& key,
                         int defaultValue) const {
    return static_cast<int>(profiles.GetPrivateProfileIntA(section, key, defaultValue, path));
}

bool ProfileFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) const {
    // A failure (a folder that does not exist, a read-only file) leaves the file as it
    // was; most writers then rely on the readers' defaults, the configuration dialog
    // tells the operator.
    return profiles.WritePrivateProfileStringA(section, key, value, path);
}

bool ProfileFile::WriteInt(const std::string& section, const std::string& key,
                           int value) const {
    return WriteString(section, key, std::to_string(value));
}

bool ProfileFile::WriteSection(const std::string& section,
                               std::span<const ProfileEntry> entries) const {
    std::string lines;
    for (const ProfileEntry& entry : entries) {
        lines.append(entry.key).append("=").append(entry.value).push_back('\0');
    }
    return profiles.WritePrivateProfileSectionA(section, lines, path);
}

bool ProfileFile::IsMissing(const std::string& section, const std::string& key) const {
    return ReadString(section, key, "", kPresenceBuffer).empty();
}

}  // namespace quillo
