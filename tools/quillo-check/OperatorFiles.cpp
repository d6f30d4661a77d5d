#include "tools/quillo-check/OperatorFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quillo::check {
namespace {

bool IsIni(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ini";
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "(unreadable)";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

FolderFiles ReadIniFiles(const std::filesystem::path& folder) {
    FolderFiles files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kind;
        if (!entry.is_regular_file(kind) || !IsIni(entry.path())) continue;
        files[entry.path().filename().string()] = Bytes(entry.path());
    }
    return files;
}

std::vector<std::string> Changes(const FolderFiles& before, const FolderFiles& after) {
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            changes.push_back(name + " was removed");
        } else if (now->second != bytes) {
            changes.push_back(name + " changed");
        }
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) changes.push_back(name + " was made");
    }
    return changes;
}

}  // namespace quillo::check
