/*
 * Counts a process's GDI objects, USER objects and kernel handles, each with the name of the way
 * it was counted. CountProcessResources asks the Windows calls first and falls back where they are
 * not implemented or give no handles: to the GDI table in the process's memory, to a tally of its
 * windows, and to the system's handle list. The USER fallback counts windows only, so compare two
 * numbers only when their `how` is the same. The result is complete or absent, with the reason in
 * *error.
 */
#include "ProcessCounts.h"

#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace driver {
namespace {

// One slot of the GDI handle table that gdi32 keeps in the process's memory and names in
// its PEB; Windows up to 10 and Wine both lay it out this way on x86-64.
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;  // its 0x80 bit marks a stock object, which no one owns
    std::uint8_t type;     // 0 for a free slot
    std::uint8_t flags;
    std::uint64_t userPointer;
};
// The table is copied as raw bytes, so the layout must match exactly: 8 + 4 + 2 + 1 + 1 + 8 = 24.
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr std::size_t kGdiTableSlots = 0x10000;
constexpr std::uintptr_t kPebGdiTableOffset = 0xF8;  // PEB.GdiSharedHandleTable, x86-64
constexpr std::uint16_t kStockBit = 0x80;

// SYSTEM_HANDLE_TABLE_ENTRY_INFO_EX of SystemExtendedHandleInformation.
struct SystemHandle {
    void* object;
    ULONG_PTR processId;
    ULONG_PTR handleValue;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG handleAttributes;
    ULONG reserved;
};
struct SystemHandles {
    ULONG_PTR count;
    ULONG_PTR reserved;
    // Only the first of `count` entries that follow each other in the buffer; the declared size of
    // 1 is no bound.
    SystemHandle handles[1];
};
constexpr SYSTEM_INFORMATION_CLASS kSystemExtendedHandleInformation =
    static_cast<SYSTEM_INFORMATION_CLASS>(64);
// The status for a buffer that is too small, which makes SystemListHandles try again with more
// room.
constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004);

// Goes from the process's PEB address to the table pointer stored in the PEB, then copies the
// table. Both addresses belong to the other process, so they are only ever read through
// ReadProcessMemory, never dereferenced here.
std::optional<unsigned long> GdiTableObjects(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic{};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) != 0) {
        return std::nullopt;
    }
    std::uint64_t table = 0;
    const auto* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
    if (!ReadProcessMemory(process, peb + kPebGdiTableOffset, &table, sizeof table, nullptr) ||
        table == 0) {
        return std::nullopt;
    }
    // 65536 slots of 24 bytes, 1.5 MiB, copied in one read; a partial copy counts as failure.
    std::vector<GdiHandleEntry> slots(kGdiTableSlots);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), slots.data(),
                           slots.size() * sizeof(GdiHandleEntry), nullptr)) {
        return std::nullopt;
    }
    unsigned long live = 0;
    for (const GdiHandleEntry& slot : slots) {
        // Free slots and stock objects are left out, so the count holds only what someone created.
        if (slot.type != 0 && (slot.unique & kStockBit) == 0) ++live;
    }
    return live;
}

struct WindowTally {
    DWORD pid;
    unsigned long windows;
};

// Each window's own process is checked, since a child can belong to another process than its
// parent. Returning TRUE keeps the enumeration going.
BOOL CALLBACK TallyChild(HWND window, LPARAM tally) {
    auto& t = *reinterpret_cast<WindowTally*>(tally);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == t.pid) ++t.windows;
    return TRUE;
}

// EnumChildWindows goes through every level below a window.
BOOL CALLBACK TallyTopLevel(HWND window, LPARAM tally) {
    // EnumChildWindows leaves out the window it starts from, so that one is counted here.
    TallyChild(window, tally);
    EnumChildWindows(window, TallyChild, tally);
    return TRUE;
}

unsigned long ProcessWindows(DWORD pid) {
    WindowTally tally{pid, 0};
    EnumWindows(TallyTopLevel, reinterpret_cast<LPARAM>(&tally));
    // EnumWindows does not report message-only windows; they are walked on their own, each search
    // starting after the window found last.
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
        TallyChild(window, reinterpret_cast<LPARAM>(&tally));
    }
    return tally.windows;
}

std::optional<unsigned long> SystemListHandles(DWORD pid) {
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status = kInfoLengthMismatch;
    // Eight tries at most, so a list that keeps growing cannot hold the loop forever.
    for (int tries = 0; tries < 8 && status == kInfoLengthMismatch; ++tries) {
        ULONG needed = 0;
        status = NtQuerySystemInformation(kSystemExtendedHandleInformation, buffer.data(),
                                          static_cast<ULONG>(buffer.size()), &needed);
        // Handles come and go while the list is read: room for more than it asked.
        if (status == kInfoLengthMismatch) {
            // Doubles the larger of the two sizes: from 1 MiB, a need of 1.5 MiB gives 3 MiB.
            // Should `needed` stay 0, the buffer still grows, to 2 MiB.
            buffer.resize(std::max<std::size_t>(needed, buffer.size()) * 2);
        }
    }
    // Catches any other error as well as a list that was still too large on the last try.
    if (status != 0) return std::nullopt;
    const auto& list = *reinterpret_cast<const SystemHandles*>(buffer.data());
    unsigned long held = 0;
    for (ULONG_PTR i = 0; i < list.count; ++i) {
        // The list covers every process on the system, so entries are picked by their owner.
        if (list.handles[i].processId == pid) ++held;
    }
    return held;
}

}  // namespace

std::optional<ProcessCounts> CountProcessResources(DWORD pid, std::string* error) {
    // The query right serves the counting calls and the PEB address, the read right the GDI table.
    const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (process == nullptr) {
        *error = "cannot open process " + std::to_string(pid) + ": error " +
                 std::to_string(GetLastError());
        return std::nullopt;
    }
    ProcessCounts counts;
    // GetGuiResources gives 0 both for no objects and for failure, so only the last error tells
    // them apart. It is cleared first, or an old error could be taken for this one, and read
    // before another call can change it.
    SetLastError(0);
    counts.gdi = {GetGuiResources(process, GR_GDIOBJECTS), "GetGuiResources"};
    counts.user = {GetGuiResources(process, GR_USEROBJECTS), "GetGuiResources"};
    const bool guiCounted = GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
    DWORD handles = 0;
    // A running process always holds some handle: 0 means nobody counted them.
    const bool handlesCounted = GetProcessHandleCount(process, &handles) && handles != 0;
    counts.handles = {handles, "GetProcessHandleCount"};
    std::optional<unsigned long> gdi;
    std::optional<unsigned long> listed;
    // The GDI table needs the open process, so both fallbacks run before CloseHandle. Their
    // failures are looked at only afterwards, so no early return leaves the handle open.
    if (!guiCounted) gdi = GdiTableObjects(process);
    if (!handlesCounted) listed = SystemListHandles(pid);
    CloseHandle(process);

    if (!guiCounted) {
        if (!gdi) {
            *error = "GetGuiResources is not there and the GDI handle table cannot be read";
            return std::nullopt;
        }
        counts.gdi = {*gdi, "gdi-handle-table"};
        // Needs the process id alone, so it can run after the process handle is closed.
        counts.user = {ProcessWindows(pid), "windows"};
    }
    if (!handlesCounted) {
        if (!listed) {
            *error = "GetProcessHandleCount gives 0 and the system's handle list cannot be read";
            return std::nullopt;
        }
        counts.handles = {*listed, "system-handle-list"};
    }
    return counts;
}

}  // namespace driver
