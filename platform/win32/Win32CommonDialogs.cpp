#include "platform/win32/Win32CommonDialogs.h"

#include <algorithm>
#include <array>
#include <cstring>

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

int Win32CommonDialogs::MessageBoxA(WindowHandle owner, const std::string& text,
                                    const std::string& caption, std::uint32_t type) {
    return ::MessageBoxA(ToHwnd(owner), text.c_str(), caption.c_str(), type);
}

std::optional<std::string> Win32CommonDialogs::GetOpenFileNameA(const FileDialogRequest& request) {
    return RunFileDialog(request, ::GetOpenFileNameA);
}

std::optional<std::string> Win32CommonDialogs::GetSaveFileNameA(const FileDialogRequest& request) {
    return RunFileDialog(request, ::GetSaveFileNameA);
}

std::optional<LogFont> Win32CommonDialogs::ChooseFontA(WindowHandle owner, const LogFont& font,
                                                       std::uint32_t flags) {
    LOGFONTA chosen = ToLOGFONTA(font);
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ToHwnd(owner);
    dialog.lpLogFont = &chosen;
    // Without CF_INITTOLOGFONTSTRUCT the chooser would ignore the font it starts from.
    dialog.Flags = flags | CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&dialog)) return std::nullopt;
    return FromLOGFONTA(chosen);
}

}  // namespace quillo::win32
