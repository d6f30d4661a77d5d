#include "platform/win32/Win32CommonDialogs.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/FileError.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32LogFont.h"

#include <commdlg.h>

namespace quillo::win32 {

namespace {

// Room for any path the program itself handles (its profile paths use 1024 too).
constexpr std::size_t kPathCapacity = 1024;

// "Description|*.ext||" pairs as the file dialog wants them: NUL-separated, ending in
// two NULs whatever the request ended with.
std::string NativeFilter(const std::string& filter) {
    std::string native = filter;
    std::replace(native.begin(), native.end(), '|', '\0');
    while (!native.empty() && native.back() == '\0') native.pop_back();
    native.append(2, '\0');
    return native;
}

using FileDialog = BOOL(APIENTRY*)(LPOPENFILENAMEA);
using FontDialog = BOOL(APIENTRY*)(LPCHOOSEFONTA);

// The system folder's copy by its full path: a comdlg32.dll beside Quillo.exe, or in the
// folder it was started from, is not loaded in its place.
std::string SystemDllPath(const char* name) {
    std::array<char, MAX_PATH> folder{};
    const UINT length = ::GetSystemDirectoryA(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size()) return name;
    return std::string(folder.data(), length) + "\\" + name;
}

template <typename Function>
Function As(void* entry) {
    // Through a pointer to a function without parameters, the cast GCC expects between
    // function types.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(entry));
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, FileDialog show) {
    std::array<char, kPathCapacity> path{};
    request.initialPath.copy(path.data(), path.size() - 1);
    const std::string filter = NativeFilter(request.filter);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ToHwnd(request.owner);
    dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr
                                                          : request.defaultExtension.c_str();
    // The caller picks what the dialog checks; every dialog has the same look and no
    // read-only box, which the program would ignore.
    dialog.Flags = request.flags | OFN_EXPLORER | OFN_HIDEREADONLY;
    if (!show(&dialog)) return std::nullopt;
    return std::string(path.data(), strnlen(path.data(), path.size()));
}

}  // namespace

Win32CommonDialogs::~Win32CommonDialogs() {
    if (comdlg32_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(comdlg32_));
}

void* Win32CommonDialogs::Entry(WindowHandle owner, const char* name) {
    if (comdlg32_ == nullptr) {
        const std::string path = SystemDllPath("comdlg32.dll");
        comdlg32_ = ::LoadLibraryA(path.c_str());
        if (comdlg32_ == nullptr) {
            MessageBoxA(owner, FileErrorMessage(::GetLastError(), path), "Quillo",
                        MB_OK | MB_ICONEXCLAMATION);
            return nullptr;
        }
    }
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(comdlg32_), name));
}

int Win32CommonDialogs::MessageBoxA(WindowHandle owner, const std::string& text,
                                    const std::string& caption, std::uint32_t type) {
    return ::MessageBoxA(ToHwnd(owner), text.c_str(), caption.c_str(), type);
}

std::optional<std::string> Win32CommonDialogs::GetOpenFileNameA(const FileDialogRequest& request) {
    void* const show = Entry(request.owner, "GetOpenFileNameA");
    if (show == nullptr) return std::nullopt;
    return RunFileDialog(request, As<FileDialog>(show));
}

std::optional<std::string> Win32CommonDialogs::GetSaveFileNameA(const FileDialogRequest& request) {
    void* const show = Entry(request.owner, "GetSaveFileNameA");
    if (show == nullptr) return std::nullopt;
    return RunFileDialog(request, As<FileDialog>(show));
}

std::optional<LogFont> Win32CommonDialogs::ChooseFontA(WindowHandle owner, const LogFont& font,
                                                       std::uint32_t flags) {
    void* const show = Entry(owner, "ChooseFontA");
    if (show == nullptr) return std::nullopt;
    LOGFONTA chosen = ToLOGFONTA(font);
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ToHwnd(owner);
    dialog.lpLogFont = &chosen;
    // Without CF_INITTOLOGFONTSTRUCT the chooser would ignore the font it starts from.
    dialog.Flags = flags | CF_INITTOLOGFONTSTRUCT;
    if (!As<FontDialog>(show)(&dialog)) return std::nullopt;
    return FromLOGFONTA(chosen);
}

}  // namespace quillo::win32
