#include "store/SectionReads.h"

#include <algorithm>

#include "platform/ProfileText.h"

namespace quillo {
namespace {

// The largest section Windows documents for one read: a list that reaches it may have
// been cut short, and its keys are read one by one.
constexpr std::uint32_t kSectionBuffer = 32767;
constexpr std::uint32_t kNamesBuffer = 4096;
// Wine reads an integer's value through 30 characters (Windows through no fewer, as far
// as known): a longer value is parsed by kernel32 itself.
constexpr std::size_t kIntegerCharacters = 29;

}  // namespace

const SectionReads::Section& SectionReads::SectionOf(const std::string& section,
                                                     const std::string& path) {
    const auto [place, added] = sections_.try_emplace({path, section});
    if (added) {
        std::string lines(kSectionBuffer, '\0');
        const std::uint32_t count =
            profiles_.GetPrivateProfileSectionA(section, lines.data(), kSectionBuffer, path);
        // A list cut short counts size - 2 characters.
        place->second.whole = count + 2 < kSectionBuffer;
        lines.resize(std::min(count, kSectionBuffer));
        place->second.lines = std::move(lines);
    }
    return place->second;
}

void SectionReads::Forget(const std::string& path) {
    std::erase_if(sections_, [&](const auto& known) { return known.first.first == path; });
}

std::uint32_t SectionReads::GetPrivateProfileStringA(const std::string& section,
                                                     const std::string& key,
                                                     const std::string& defaultValue,
                                                     char* buffer, std::uint32_t size,
                                                     const std::string& path) {
    if (buffer != nullptr && size > 0) {
        const Section& read = SectionOf(section, path);
        if (read.whole) {
            const std::optional<std::string_view> line = profile::FindInSectionLines(read.lines, key);
            const std::string_view value =
                line ? profile::ValueAsRead(*line) : profile::DefaultAsRead(defaultValue);
            // One that fills the buffer is cut where kernel32 cuts it (Wine cuts a quoted
            // value before it drops the closing quote).
            if (value.size() + 1 < size) return profile::CopyRead(value, buffer, size);
        }
    }
    return profiles_.GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
}

std::uint32_t SectionReads::GetPrivateProfileIntA(const std::string& section,
                                                  const std::string& key, int defaultValue,
                                                  const std::string& path) {
    const Section& read = SectionOf(section, path);
    if (read.whole) {
        const std::optional<std::string_view> line = profile::FindInSectionLines(read.lines, key);
        if (!line) return static_cast<std::uint32_t>(defaultValue);
        if (line->size() <= kIntegerCharacters) {
            return profile::IntegerAsRead(profile::ValueAsRead(*line), defaultValue);
        }
    }
    return profiles_.GetPrivateProfileIntA(section, key, defaultValue, path);
}

bool SectionReads::WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                              const std::string& value,
                                              const std::string& path) {
    Forget(path);
    return profiles_.WritePrivateProfileStringA(section, key, value, path);
}

std::uint32_t SectionReads::GetPrivateProfileSectionA(const std::string& section, char* buffer,
                                                      std::uint32_t size,
                                                      const std::string& path) {
    return profiles_.GetPrivateProfileSectionA(section, buffer, size, path);
}

std::uint32_t SectionReads::GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                           const std::string& path) {
    return profiles_.GetPrivateProfileSectionNamesA(buffer, size, path);
}

bool SectionReads::WritePrivateProfileSectionA(const std::string& section,
                                               const std::string& lines,
                                               const std::string& path) {
    Forget(path);
    return profiles_.WritePrivateProfileSectionA(section, lines, path);
}

bool SectionReads::HasSection(const std::string& section, const std::string& path) {
    const Section& read = SectionOf(section, path);
    // Only a section the file has gives lines.
    if (!read.lines.empty() || !read.whole) return true;
    std::string names(kNamesBuffer, '\0');
    const std::uint32_t count =
        profiles_.GetPrivateProfileSectionNamesA(names.data(), kNamesBuffer, path);
    if (count + 2 >= kNamesBuffer) return true;
    names.resize(count);
    return profile::HasSectionName(names, section);
}

}  // namespace quillo
