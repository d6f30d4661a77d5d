#include "tools/quillo-check/ReadPcFacts.h"

#include <windows.h>

#include <vector>

#include "resources/Version.h"
#include "tools/quillo-check/WindowKit.h"

namespace quillo::check {
namespace {

std::string FileVersion(const std::filesystem::path& file) {
    const std::string path = file.string();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data()) ||
        !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) ||
        info == nullptr || length < sizeof *info) {
        return {};
    }
    return std::to_string(HIWORD(info->dwProductVersionMS)) + "." +
           std::to_string(LOWORD(info->dwProductVersionMS)) + "." +
           std::to_string(HIWORD(info->dwProductVersionLS)) + "." +
           std::to_string(LOWORD(info->dwProductVersionLS));
}

template <typename Function>
Function Export(const char* module, const char* name) {
    const HMODULE handle = GetModuleHandleA(module);
    return handle == nullptr ? nullptr
                             : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}

std::string RegistryText(HKEY key, const char* name) {
    char text[64] = {};
    DWORD size = sizeof text - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    return std::string(text);
}

WindowsVersion ReadWindowsVersion() {
    WindowsVersion version;
    // GetVersionEx answers as the program's manifest allows; ntdll tells the truth.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (const auto get = Export<RtlGetVersionFn>("ntdll.dll", "RtlGetVersion"); get != nullptr && get(&info) == 0) {
        version.major = info.dwMajorVersion;
        version.minor = info.dwMinorVersion;
        version.build = info.dwBuildNumber;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0,
                      KEY_READ, &key) == ERROR_SUCCESS) {
        version.displayVersion = RegistryText(key, "DisplayVersion");
        if (version.displayVersion.empty()) version.displayVersion = RegistryText(key, "ReleaseId");
        DWORD revision = 0;
        DWORD size = sizeof revision;
        DWORD type = 0;
        if (RegQueryValueExA(key, "UBR", nullptr, &type, reinterpret_cast<BYTE*>(&revision), &size) == ERROR_SUCCESS &&
            type == REG_DWORD) {
            version.revision = revision;
        }
        RegCloseKey(key);
    }
    using WineVersionFn = const char*(CDECL*)();
    if (const auto wine = Export<WineVersionFn>("ntdll.dll", "wine_get_version")) version.wine = wine();
    return version;
}

struct MonitorSearch {
    std::vector<Monitor> monitors;
    HRESULT(WINAPI* dpiFor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, RECT*, LPARAM param) {
    MonitorSearch& search = *reinterpret_cast<MonitorSearch*>(param);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    UINT dpiX = 0;
    UINT dpiY = 0;
    // MDT_EFFECTIVE_DPI: the scale Windows' Settings show for the monitor.
    constexpr int kEffectiveDpi = 0;
    const bool known = search.dpiFor != nullptr && search.dpiFor(monitor, kEffectiveDpi, &dpiX, &dpiY) == S_OK;
    search.monitors.push_back({known ? static_cast<int>(dpiX) : ScreenDpi(),
                               (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    return TRUE;
}

std::vector<Monitor> ReadMonitors() {
    MonitorSearch search;
    // Windows 8.1 and later; before it every monitor has the system's scale.
    if (HMODULE shcore = LoadLibraryA("shcore.dll")) {
        search.dpiFor = reinterpret_cast<decltype(search.dpiFor)>(
            reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    }
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&search));
    return search.monitors;
}

}  // namespace

PcFacts ReadPcFacts(const std::filesystem::path& quilloExe) {
    PcFacts facts;
    facts.quilloVersion = FileVersion(quilloExe);
    facts.checkVersion = QUILLO_VERSION_TEXT;
    facts.windows = ReadWindowsVersion();
    facts.monitors = ReadMonitors();
    return facts;
}

}  // namespace quillo::check
