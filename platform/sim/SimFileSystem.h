// The simulated disk: files as bytes, the folders that exist, read-only files. Paths
// are Windows paths and match without regard to case.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>


namespace quillo::sim {

class SimFileSystem {
public:
    void AddFolder(const std::string& folder);
    void SetReadOnly(const std::string& path, bool readOnly);
    void PutFile(const std::string& path, std::string bytes);  // a test's own setup
    void RemoveFile(const std::string& path);

    std::optional<std::string> Read(const std::string& path) const;
    // How often the program read the file, so a test can tell it was left alone.
    int ReadCount(const std::string& path) const;
    // False when the folder is missing or the file is read-only; the caller journals.
    bool Write(const std::string& path, const std::string& bytes);
    bool Move(const std::string& from, const std::string& to);

private:
    static std::string Fold(const std::string& path);
    bool CanWrite(const std::string& path) const;

    std::map<std::string, std::string> files_;  // folded path -> bytes
    std::set<std::string> folders_;             // folded
    std::set<std::string> readOnly_;            // folded
    mutable std::map<std::string, int> reads_;  // folded path -> reads
};

}  // namespace quillo::sim
