#include "engine/LoggerWindows.h"

#include <algorithm>

namespace quillo {

namespace {
constexpr std::size_t kIniPathBuffer = 128;
}  // namespace

std::string WritelogIniPath(SystemServices& system) {
    char folder[kIniPathBuffer] = {};
    if (system.GetWindowsDirectoryA(folder, sizeof folder) >= sizeof folder) folder[0] = '\0';
    std::string path = std::string(folder) + "\\writelog.ini";
    path.resize(std::min(path.size(), kIniPathBuffer - 1));
    return path;
}

LoggerRecord& ProcessLoggerRecord() {
    static LoggerRecord record;
    return record;
}

}  // namespace quillo
