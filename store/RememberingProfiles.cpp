#include "store/RememberingProfiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quillo {
namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Place(const std::string& section, const std::string& key, const std::string& path) {
    return path + '\0' + Lowered(section) + '\0' + Lowered(key);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether reading the key back gives exactly what was written: the profile functions
// trim blanks at the ends, strip a pair of quotes and end a value at a line break.
bool ReadsBackAsWritten(const std::string& value) {
    if (value.empty() || IsBlank(value.front()) || IsBlank(value.back())) return false;
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return !quoted;
}

}  // namespace

std::uint32_t RememberingProfiles::GetPrivateProfileStringA(const std::string& section,
                                                            const std::string& key,
                                                            const std::string& defaultValue,
                                                            char* buffer, std::uint32_t size,
                                                            const std::string& path) {
    const std::string place = Place(section, key, path);
    const auto known = values_.find(place);
    // A value that fills the buffer is left to the file, whose cut and quotes decide it.
    if (known != values_.end() && size > 0 && known->second.size() + 1 < size) {
        std::memcpy(buffer, known->second.c_str(), known->second.size() + 1);
        return static_cast<std::uint32_t>(known->second.size());
    }
    const std::uint32_t count =
        profiles_.GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
    // Only a value that cannot be the default, and that was read whole, is the key's own.
    if (defaultValue.empty() && count > 0 && count + 1 < size) {
        values_[place] = std::string(buffer, strnlen(buffer, count));
    }
    return count;
}

std::uint32_t RememberingProfiles::GetPrivateProfileIntA(const std::string& section,
                                                         const std::string& key,
                                                         int defaultValue,
                                                         const std::string& path) {
    return profiles_.GetPrivateProfileIntA(section, key, defaultValue, path);
}

bool RememberingProfiles::WritePrivateProfileStringA(const std::string& section,
                                                     const std::string& key,
                                                     const std::string& value,
                                                     const std::string& path) {
    const std::string place = Place(section, key, path);
    const bool written = profiles_.WritePrivateProfileStringA(section, key, value, path);
    if (written && ReadsBackAsWritten(value)) {
        values_[place] = value;
    } else {
        values_.erase(place);
    }
    return written;
}

}  // namespace quillo
