#include "platform/sim/SimFileSystem.h"

#include <cctype>

namespace quillo::sim {

std::string SimFileSystem::Fold(const std::string& path) {
    std::string folded = path;
    for (char& c : folded) {
        c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    while (folded.size() > 3 && folded.back() == '\\') folded.pop_back();
    // "c:" is the drive's root folder, as "c:\" is.
    if (folded.size() == 2 && folded[1] == ':') folded += '\\';
    return folded;
}

void SimFileSystem::AddFolder(const std::string& folder) { folders_.insert(Fold(folder)); }

void SimFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
    if (readOnly) {
        readOnly_.insert(Fold(path));
    } else {
        readOnly_.erase(Fold(path));
    }
}

void SimFileSystem::PutFile(const std::string& path, std::string bytes) {
    files_[Fold(path)] = std::move(bytes);
}

void SimFileSystem::RemoveFile(const std::string& path) { files_.erase(Fold(path)); }

std::optional<std::string> SimFileSystem::Read(const std::string& path) const {
    ++reads_[Fold(path)];
    const auto found = files_.find(Fold(path));
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

int SimFileSystem::ReadCount(const std::string& path) const {
    const auto found = reads_.find(Fold(path));
    return found == reads_.end() ? 0 : found->second;
}

bool SimFileSystem::CanWrite(const std::string& path) const {
    const std::string folded = Fold(path);
    const std::size_t slash = folded.rfind('\\');
    const std::string folder = slash == std::string::npos ? "" : folded.substr(0, slash);
    return folders_.count(Fold(folder)) != 0 && readOnly_.count(folded) == 0;
}

bool SimFileSystem::Write(const std::string& path, const std::string& bytes) {
    if (!CanWrite(path)) return false;
    files_[Fold(path)] = bytes;
    return true;
}

bool SimFileSystem::Move(const std::string& from, const std::string& to) {
    const auto found = files_.find(Fold(from));
    if (found == files_.end() || files_.count(Fold(to)) != 0 || !CanWrite(to)) return false;
    std::string bytes = std::move(found->second);
    files_.erase(found);
    files_[Fold(to)] = std::move(bytes);
    return true;
}

}  // namespace quillo::sim
