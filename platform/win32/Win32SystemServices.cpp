#include "platform/win32/Win32SystemServices.h"

#include <algorithm>
#include <memory>

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Integrity.h"

namespace quillo::win32 {

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueFile = std::unique_ptr<void, HandleCloser>;

UniqueFile CreateNewFile(const std::string& path) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, MAXDWORD));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            // A write that makes no progress set no error; the caller still needs a reason.
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

// Writes `partial`, then moves it over `path`; the error of the step that failed, or
// ERROR_SUCCESS.
DWORD WriteThenReplace(const std::string& partial, const std::string& path,
                       const std::string& bytes) {
    // The error is read before the handle closes, so closing cannot change it; the file
    // is closed before the move, which an open file would block.
    if (UniqueFile file = CreateNewFile(partial); !file || !WriteAll(file.get(), bytes)) {
        return ::GetLastError();
    }
    if (!::MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return ::GetLastError();
    }
    return ERROR_SUCCESS;
}

}  // namespace

int Win32SystemServices::GetModuleFileNameA(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    const DWORD length = ::GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size));
    // A cut path ends in a NUL as on current Windows; Wine and XP leave it open.
    if (length >= static_cast<DWORD>(size)) buffer[size - 1] = '\0';
    return static_cast<int>(length);
}

unsigned Win32SystemServices::GetWindowsDirectoryA(char* buffer, unsigned size) {
    if (buffer == nullptr || size == 0) return 0;
    const unsigned length = ::GetWindowsDirectoryA(buffer, size);
    // Too small a buffer gets the size it would need and, here, an empty text.
    if (length >= size) buffer[0] = '\0';
    return length;
}

void Win32SystemServices::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

std::uint32_t Win32SystemServices::GetTickCount() { return ::GetTickCount(); }

SystemTime Win32SystemServices::GetSystemTime() {
    SYSTEMTIME now{};
    ::GetSystemTime(&now);
    return SystemTime{now.wYear, now.wMonth,  now.wDay,         now.wHour,
                      now.wMinute, now.wSecond, now.wMilliseconds};
}

bool Win32SystemServices::MoveFileExA(const std::string& from, const std::string& to,
                                      std::uint32_t flags) {
    return ::MoveFileExA(from.c_str(), to.c_str(), flags) != FALSE;
}

std::uint32_t Win32SystemServices::GetLastError() { return ::GetLastError(); }

std::optional<IntegrityLevel> Win32SystemServices::OwnIntegrityLevel() {
    return IntegrityLevelOfProcess(::GetCurrentProcess());
}

bool Win32SystemServices::WriteWholeFile(const std::string& path, const std::string& bytes) {
    // The bytes go to a file beside the target first, so a failed write never leaves
    // a half-written file in the target's place.
    const std::string partial = path + ".part";
    const DWORD failure = WriteThenReplace(partial, path, bytes);
    if (failure == ERROR_SUCCESS) return true;
    // The caller reports why the write failed; clearing away the partial file must not
    // replace that reason with its own.
    ::DeleteFileA(partial.c_str());
    ::SetLastError(failure);
    return false;
}

}  // namespace quillo::win32
