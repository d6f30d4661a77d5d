// Some kernel32 behaviour differs under Wine; the Windows-side tests hold Wine to
// Windows' results only where Wine agrees.
#pragma once

#include <windows.h>

namespace quillo {

// Wine's ntdll exports its version; Windows' does not.
inline bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace quillo
