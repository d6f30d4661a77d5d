#include "tools/quillo-check/Children.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace quillo::check {
namespace {

constexpr char kFolderPrefix[] = "QuilloCheck-";

// The folders of checks that were ended before they could delete their own: each is
// named after its check's process id, and goes once that process is gone.
void RemoveLeftFolders(const std::filesystem::path& temp) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temp, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const DWORD processId = std::strtoul(name.c_str() + sizeof kFolderPrefix - 1, nullptr, 10);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
        const bool running = process != nullptr && WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
        if (process != nullptr) CloseHandle(process);
        std::error_code ignored;
        if (!running) std::filesystem::remove_all(entry.path(), ignored);
    }
}

std::filesystem::path MakeFolder() {
    char temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof temp, temp);
    if (length == 0 || length > MAX_PATH) return {};
    RemoveLeftFolders(temp);
    const std::filesystem::path folder =
        std::filesystem::path(temp) / (kFolderPrefix + std::to_string(GetCurrentProcessId()));
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directories(folder, error)) return {};
    return folder;
}

HANDLE MakeJob() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (job == nullptr) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

// A program that has just ended may hold its file a moment longer.
void RemoveFolder(const std::filesystem::path& folder) {
    constexpr int kTries = 40;
    for (int i = 0; i < kTries; ++i) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (!std::filesystem::exists(folder, error)) return;
        Sleep(100);
    }
}

}  // namespace

Children::Children() : folder_(MakeFolder()), job_(MakeJob()) {}

Children::~Children() {
    // Closing the last handle of the job ends every process in it.
    if (job_ != nullptr) {
        TerminateJobObject(job_, 1);
        CloseHandle(job_);
    }
    if (!folder_.empty()) RemoveFolder(folder_);
}

DWORD Children::Start(const std::string& program, const std::string& arguments,
                      const char* variable, const char* value) {
    std::string line = "\"" + (folder_ / program).string() + "\" " + arguments;
    std::vector<char> writable(line.begin(), line.end());
    writable.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The child takes a copy of the environment as it is at its start; the check's own
    // never keeps the variable, so no other child gets it.
    if (variable != nullptr) SetEnvironmentVariableA(variable, value);
    // Suspended until it is in the job, so not even its first instant runs outside it.
    const bool started =
        CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                       nullptr, folder_.string().c_str(), &startup, &process);
    if (variable != nullptr) SetEnvironmentVariableA(variable, nullptr);
    if (!started) return 0;
    if (!AssignProcessToJobObject(job_, process.hProcess)) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return 0;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return process.dwProcessId;
}

bool Children::WaitForExit(DWORD processId, int milliseconds) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return true;
    const bool ended = WaitForSingleObject(process, static_cast<DWORD>(milliseconds)) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

}  // namespace quillo::check
