#include "platform/win32/Win32ProfileFiles.h"

#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

std::uint32_t Win32ProfileFiles::GetPrivateProfileStringA(const std::string& section,
                                                          const std::string& key,
                                                          const std::string& defaultValue,
                                                          char* buffer, std::uint32_t size,
                                                          const std::string& path) {
    if (buffer == nullptr || size == 0) return 0;
    return ::GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(),
                                      buffer, size, path.c_str());
}

std::uint32_t Win32ProfileFiles::GetPrivateProfileIntA(const std::string& section,
                                                       const std::string& key, int defaultValue,
                                                       const std::string& path) {
    return ::GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, path.c_str());
}

bool Win32ProfileFiles::WritePrivateProfileStringA(const std::string& section,
                                                   const std::string& key,
                                                   const std::string& value,
                                                   const std::string& path) {
    return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                        path.c_str()) != FALSE;
}

std::uint32_t Win32ProfileFiles::GetPrivateProfileSectionA(const std::string& section,
                                                           char* buffer, std::uint32_t size,
                                                           const std::string& path) {
    if (buffer == nullptr || size == 0) return 0;
    return ::GetPrivateProfileSectionA(section.c_str(), buffer, size, path.c_str());
}

std::uint32_t Win32ProfileFiles::GetPrivateProfileSectionNamesA(char* buffer, std::uint32_t size,
                                                                const std::string& path) {
    if (buffer == nullptr || size == 0) return 0;
    return ::GetPrivateProfileSectionNamesA(buffer, size, path.c_str());
}

bool Win32ProfileFiles::WritePrivateProfileSectionA(const std::string& section,
                                                    const std::string& lines,
                                                    const std::string& path) {
    // c_str() ends the list: its NUL after the last line's own is the empty line.
    return ::WritePrivateProfileSectionA(section.c_str(), lines.c_str(), path.c_str()) != FALSE;
}

}  // namespace quillo::win32
