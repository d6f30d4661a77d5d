/*
 * Writes the profile entries that tell where the RTTY windows stand and which log was last open,
 * then makes the folders that log needs. WriteWritelogIni drives the helpers in turn: the path of
 * the ini file first, then two sections for each possible set, then the log entry, then the
 * folders. It stops at the first step that fails and returns a message for it, so earlier entries
 * may already be written by then. An empty string means that each step succeeded.
 */
#include "tools/standin-logger/WritelogIni.h"

#include <windows.h>

namespace standin {
namespace {

std::string IniPath() {
    char folder[MAX_PATH] = "";
    const UINT length = GetWindowsDirectoryA(folder, sizeof folder);
    // When the buffer is too small the call returns the size it needs instead of filling it, so a
    // length at or over the buffer's size counts as a failure too.
    if (length == 0 || length >= sizeof folder) return {};
    return std::string(folder) + "\\writelog.ini";
}

// "Rttyrite", "Rttyrite2", ... for sets 0, 1, ...
std::string SectionName(const char* base, int set) {
    return set == 0 ? base : base + std::to_string(set + 1);
}

bool WritePosition(const std::string& ini, const std::string& section, HWND window, bool wanted) {
    if (window == nullptr || !wanted) {
        // A section left by an earlier run would place a window that is not there.
        return WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, ini.c_str());
    }
    RECT rect;
    GetWindowRect(window, &rect);
    return WritePrivateProfileStringA(section.c_str(), "X", std::to_string(rect.left).c_str(),
                                      ini.c_str()) &&
           WritePrivateProfileStringA(section.c_str(), "Y", std::to_string(rect.top).c_str(),
                                      ini.c_str());
}

// Makes every missing folder on the way to the log file.
bool MakeFolders(const std::string& file) {
    // CreateDirectoryA makes one level at a time, so parents come first: "C:\logs\cw\a.log" gives
    // "C:", which is skipped, then "C:\logs" and "C:\logs\cw". The part after the last backslash
    // is the file and is not made.
    for (size_t slash = file.find('\\'); slash != std::string::npos;
         slash = file.find('\\', slash + 1)) {
        const std::string folder = file.substr(0, slash);
        // "C:" is a drive, not a folder to make.
        if (folder.empty() || folder.back() == ':') continue;
        if (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string WriteWritelogIni(const StandIn& standIn) {
    const std::string ini = IniPath();
    if (ini.empty()) return "the Windows folder is unknown";
    // Goes up to the maximum and not just to the sets in use, so that null window handles get
    // their old sections removed.
    for (int k = 0; k < kMaxRadios; ++k) {
        const RttySet& set = standIn.rtty[k];
        const bool wanted = standIn.options.iniPositions;
        if (!WritePosition(ini, SectionName("Rttyrite", k), set.rttyrite, wanted) ||
            !WritePosition(ini, SectionName("Scope", k), set.receiver, wanted)) {
            return "cannot write " + ini;
        }
    }
    if (!WritePrivateProfileStringA("Recent File List", "File1", standIn.options.log.c_str(),
                                    ini.c_str())) {
        return "cannot write " + ini;
    }
    if (!MakeFolders(standIn.options.log)) {
        return "cannot make the folder of the log " + standIn.options.log;
    }
    return {};
}

}  // namespace standin
