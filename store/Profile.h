// One key of a profile file at a time, as every reader and writer of the system uses
// them: a string read names its default and its buffer size, an integer read its
// default, and numbers are written as decimal text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ProfileFiles.h"

namespace quillo {

// A key and the value written to it.
struct ProfileEntry {
    const char* key;
    const char* value;
};

// A profile file: the platform's profile functions and the file's path.
struct ProfileFile {
    ProfileFiles& profiles;
    std::string path;

    // The value cut to bufferSize - 1 characters, or the default when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue, std::uint32_t bufferSize) const;
    // The signed number at the start of the value, or the default when the key is missing
    // or empty.
    int ReadInt(const std::string& section, const std::string& key, int defaultValue) const;
    // False when the file could not be written; the platform's last error says why.
    bool WriteString(const std::string& section, const std::string& key,
                     const std::string& value) const;
    bool WriteInt(const std::string& section, const std::string& key, int value) const;
    // The entries as the section's lines, with one call; only for a section the file
    // lacks altogether is that what writing them one by one gives (WriteEntries).
    bool WriteSection(const std::string& section, std::span<const ProfileEntry> entries) const;
    // Every check for a missing key: a present but empty value counts as missing.
    bool IsMissing(const std::string& section, const std::string& key) const;
};

}  // namespace quillo
