#include "tools/standin-logger/Journal.h"

#include "tools/standin-logger/JournalFormat.h"

namespace standin {
namespace {

unsigned long long MillisecondsSince1970() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // FILETIME counts 100 ns steps from 1601; 11644473600 s lie between 1601 and 1970.
    return ticks / 10000 - 11644473600000ULL;
}

}  // namespace

Journal::~Journal() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool Journal::Open(const std::string& path) {
    // Tests read (and may delete) the file while the logger writes it.
    file_ = CreateFileA(path.c_str(), GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file_ != INVALID_HANDLE_VALUE;
}

void Journal::Write(const std::string& role, UINT message, WPARAM wParam, LPARAM lParam) {
    const char* name = JournalMessageName(message);
    if (name == nullptr) return;
    WriteLine(JournalEntryText(role, name, wParam, static_cast<unsigned long long>(lParam)));
}

void Journal::WriteDpiAwareness(const std::string& awareness, int dpi) {
    WriteLine(JournalEntryText("logger", awareness.c_str(), static_cast<unsigned>(dpi), 0));
}

void Journal::WriteReady() {
    WriteLine(JournalEntryText("logger", "READY", GetCurrentProcessId(), 0));
}

void Journal::WriteLine(const std::string& entry) {
    if (file_ == INVALID_HANDLE_VALUE) return;
    const std::string line = entry + " " + std::to_string(MillisecondsSince1970()) + "\n";
    DWORD written = 0;
    // No buffer of our own: each line reaches the file before the next message.
    WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

bool IsJournaled(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (JournalMessageName(message) == nullptr) return false;
    if (message != WM_COMMAND || lParam == 0) return true;
    const HWND control = reinterpret_cast<HWND>(lParam);
    return GetParent(control) != window || HIWORD(wParam) == BN_CLICKED;
}

}  // namespace standin
