// The operator's own settings and contest files beside the real Quillo.exe, taken before
// and after the check, so the report can show that the check never touched them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillo::check {

// Every .ini file directly in the folder, by name, with its bytes.
using FolderFiles = std::map<std::string, std::string>;

// Reads the folder's .ini files; a file that cannot be read counts with the text
// "(unreadable)", so a file that becomes unreadable shows as changed.
FolderFiles ReadIniFiles(const std::filesystem::path& folder);

// What changed from `before` to `after`, one line a file ("Quillo.ini changed"); empty
// when every file is the same byte for byte and none came or went.
std::vector<std::string> Changes(const FolderFiles& before, const FolderFiles& after);

}  // namespace quillo::check
