// The simulated disk: files as bytes, the folders that exist, read-only files. Paths
// are Windows paths and match without regard to case; each drive letter ("c:") and each
// network share ("\\server\share") is a volume of its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>


namespace quillo::sim {

class SimFileSystem {
public:
    void AddFolder(const std::string& folder);
    // The folder goes, and every file in it.
    void RemoveFolder(const std::string& folder);
    void SetReadOnly(const std::string& path, bool readOnly);
    // Another program holds the file open without sharing: writes and moves fail.
    void Lock(const std::string& path);
    void PutFile(const std::string& path, std::string bytes);  // a test's own setup
    void RemoveFile(const std::string& path);

    std::optional<std::string> Read(const std::string& path) const;
    // How often the program read the file, so a test can tell it was left alone.
    int ReadCount(const std::string& path) const;
    // False when the folder is missing or the file is read-only; the caller journals.
    bool Write(const std::string& path, const std::string& bytes);
    // MoveFileExA's MOVEFILE_ flags: fails on an existing target unless it replaces, and
    // between volumes unless it may copy.
    bool Move(const std::string& from, const std::string& to, std::uint32_t flags);
    // The Win32 error of the last Write or Move that failed, or 0 after one that worked.
    std::uint32_t LastError() const { return lastError_; }

private:
    static std::string Fold(const std::string& path);
    // "c:" or "\\server\share" of a folded path; "" for one relative to no volume.
    static std::string Volume(const std::string& folded);
    // 0 when the file may be written, else the Win32 error that says why not.
    std::uint32_t WriteError(const std::string& path) const;

    std::map<std::string, std::string> files_;  // folded path -> bytes
    std::set<std::string> folders_;             // folded
    std::set<std::string> readOnly_;            // folded
    std::set<std::string> locked_;              // folded
    std::uint32_t lastError_ = 0;
    mutable std::map<std::string, int> reads_;  // folded path -> reads
};

}  // namespace quillo::sim
