#include "platform/sim/SimFileSystem.h"

#include <cctype>

#include "platform/Win32Constants.h"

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

std::string SimFileSystem::Volume(const std::string& folded) {
    if (folded.size() >= 2 && folded[1] == ':') return folded.substr(0, 2);
    if (folded.rfind("\\\\", 0) != 0) return "";
    const std::size_t server = folded.find('\\', 2);
    return folded.substr(0, server == std::string::npos ? server : folded.find('\\', server + 1));
}

void SimFileSystem::AddFolder(const std::string& folder) { folders_.insert(Fold(folder)); }

void SimFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
    if (readOnly) {
        readOnly_.insert(Fold(path));
    } else {
        readOnly_.erase(Fold(path));
    }
}

void SimFileSystem::RemoveFolder(const std::string& folder) {
    const std::string prefix = Fold(folder) + "\\";
    folders_.erase(Fold(folder));
    std::erase_if(files_, [&](const auto& file) { return file.first.rfind(prefix, 0) == 0; });
}

void SimFileSystem::Lock(const std::string& path) { locked_.insert(Fold(path)); }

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

std::uint32_t SimFileSystem::WriteError(const std::string& path) const {
    const std::string folded = Fold(path);
    const std::size_t slash = folded.rfind('\\');
    const std::string folder = slash == std::string::npos ? "" : folded.substr(0, slash);
    if (folders_.count(Fold(folder)) == 0) return kErrorPathNotFound;
    if (locked_.count(folded) != 0) return kErrorSharingViolation;
    if (readOnly_.count(folded) != 0) return kErrorAccessDenied;
    return 0;
}

bool SimFileSystem::Write(const std::string& path, const std::string& bytes) {
    lastError_ = WriteError(path);
    if (lastError_ != 0) return false;
    files_[Fold(path)] = bytes;
    return true;
}

bool SimFileSystem::Move(const std::string& from, const std::string& to, std::uint32_t flags) {
    const auto found = files_.find(Fold(from));
    lastError_ = 0;
    if (found == files_.end()) {
        lastError_ = kErrorFileNotFound;
    } else if (locked_.count(Fold(from)) != 0) {
        lastError_ = kErrorSharingViolation;
    } else if (files_.count(Fold(to)) != 0 && (flags & kMoveFileReplaceExisting) == 0) {
        lastError_ = kErrorAlreadyExists;
    } else if (Volume(Fold(from)) != Volume(Fold(to)) && (flags & kMoveFileCopyAllowed) == 0) {
        // A rename stays on its volume; only a copy and a delete reach another.
        lastError_ = kErrorNotSameDevice;
    } else {
        lastError_ = WriteError(to);
    }
    if (lastError_ != 0) return false;
    // Moving a file onto itself leaves it where it is.
    if (Fold(from) == Fold(to)) return true;
    std::string bytes = std::move(found->second);
    files_.erase(found);
    files_[Fold(to)] = std::move(bytes);
    if (readOnly_.erase(Fold(from)) != 0) readOnly_.insert(Fold(to));
    return true;
}

}  // namespace quillo::sim
