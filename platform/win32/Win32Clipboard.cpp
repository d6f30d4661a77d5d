#include "platform/win32/Win32Clipboard.h"

#include <cstring>

#include "platform/win32/Win32Api.h"

namespace quillo::win32 {

namespace {

class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL memory)
        : memory_(memory), bytes_(static_cast<const char*>(::GlobalLock(memory))) {}
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
    ~GlobalLockGuard() {
        if (bytes_ != nullptr) ::GlobalUnlock(memory_);
    }

    const char* Bytes() const { return bytes_; }

private:
    HGLOBAL memory_;
    const char* bytes_;
};

}  // namespace

Win32Clipboard::~Win32Clipboard() {
    if (open_) ::CloseClipboard();
}

bool Win32Clipboard::OpenClipboard(WindowHandle owner) {
    if (!::OpenClipboard(ToHwnd(owner))) return false;
    open_ = true;
    return true;
}

std::optional<std::string> Win32Clipboard::GetClipboardText() {
    const HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data == nullptr) return std::nullopt;
    const GlobalLockGuard lock(data);
    if (lock.Bytes() == nullptr) return std::nullopt;
    // Another program may have put text there without its NUL: read no further than
    // the memory block goes.
    const std::size_t capacity = ::GlobalSize(data);
    const void* end = std::memchr(lock.Bytes(), '\0', capacity);
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - lock.Bytes())
                       : capacity;
    return std::string(lock.Bytes(), length);
}

bool Win32Clipboard::CloseClipboard() {
    open_ = false;
    return ::CloseClipboard() != FALSE;
}

}  // namespace quillo::win32
