// The project's own implementation of the Windows profile-file functions, over the
// bytes of one file. It follows Windows' kernel32 (not Wine's where the two differ);
// the simulated desktop and the host tests stand on it, and a Windows-side test
// compares it with kernel32 case by case. The rules for one line and one value are
// platform/ProfileText.h's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillo::profile {

// `file` is the file's bytes, or nothing when the file does not exist.

// GetPrivateProfileStringA with a section and a key: copies at most size - 1
// characters of the value (or of the default) and a NUL into buffer; returns the count.
std::uint32_t ReadString(const std::optional<std::string>& file, std::string_view section,
                         std::string_view key, std::string_view defaultValue, char* buffer,
                         std::uint32_t size);

// GetPrivateProfileIntA.
std::uint32_t ReadInt(const std::optional<std::string>& file, std::string_view section,
                      std::string_view key, int defaultValue);

// WritePrivateProfileStringA with a section, a key and a value: the file's new bytes.
std::string WriteString(const std::optional<std::string>& file, std::string_view section,
                        std::string_view key, std::string_view value);

// GetPrivateProfileSectionA: the section's lines, each followed by a NUL, and a NUL after
// the last; returns the count before that last NUL, or size - 2 for a list cut short.
std::uint32_t ReadSection(const std::optional<std::string>& file, std::string_view section,
                          char* buffer, std::uint32_t size);

// GetPrivateProfileSectionNamesA: every section's name, as ReadSection lists lines.
std::uint32_t ReadSectionNames(const std::optional<std::string>& file, char* buffer,
                               std::uint32_t size);

// WritePrivateProfileSectionA with a section and its lines (each followed by a NUL, the
// list ending at an empty one): the file's new bytes.
std::string WriteSection(const std::optional<std::string>& file, std::string_view section,
                         std::string_view lines);

}  // namespace quillo::profile
