// What the user reads when a file operation fails: one wording for each kind of file
// error, the file's path in it, in the manner of "Access to C:\Contest.ini was denied."
#pragma once

#include <cstdint>
#include <string>

namespace quillo {

// `win32Error` is GetLastError's value after the failed call.
std::string FileErrorMessage(std::uint32_t win32Error, const std::string& path);

}  // namespace quillo
