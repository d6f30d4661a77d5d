#include "platform/win32/Win32Integrity.h"

#include <memory>
#include <vector>

namespace quillo::win32 {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace

std::optional<IntegrityLevel> IntegrityLevelOfProcess(HANDLE process) {
    HANDLE rawToken = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &rawToken)) return std::nullopt;
    const UniqueHandle token(rawToken);

    DWORD size = 0;
    ::GetTokenInformation(rawToken, TokenIntegrityLevel, nullptr, 0, &size);
    if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
    std::vector<unsigned char> buffer(size);
    if (!::GetTokenInformation(rawToken, TokenIntegrityLevel, buffer.data(), size, &size)) {
        return std::nullopt;
    }
    const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
    const PSID sid = label->Label.Sid;
    if (sid == nullptr || !::IsValidSid(sid)) return std::nullopt;
    const UCHAR count = *::GetSidSubAuthorityCount(sid);
    if (count == 0) return std::nullopt;
    // The level is the label's last sub-authority.
    return static_cast<IntegrityLevel>(*::GetSidSubAuthority(sid, count - 1u));
}

std::optional<IntegrityLevel> IntegrityLevelOfWindowOwner(HWND window) {
    DWORD processId = 0;
    if (::GetWindowThreadProcessId(window, &processId) == 0 || processId == 0) return std::nullopt;
    const UniqueHandle process(
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return std::nullopt;
    return IntegrityLevelOfProcess(process.get());
}

}  // namespace quillo::win32
