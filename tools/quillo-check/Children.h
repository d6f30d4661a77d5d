// What the check makes and must take away again: a folder of its own in the temporary
// folder, and the programs it starts there, held in a job so that they end with the
// check however it ends (closed, killed, or crashed half-way).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace quillo::check {

class Children {
public:
    Children();
    ~Children();  // ends every child, then deletes the folder
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;

    // Whether the folder and the job exist.
    bool Ready() const { return job_ != nullptr && !folder_.empty(); }
    const std::filesystem::path& Folder() const { return folder_; }

    // Starts `program` (a file in the folder) with `arguments`, the folder as its working
    // folder, inside the job, with `variable`=`value` added to its environment when
    // `variable` is not null; its process id, or 0 when it would not start.
    DWORD Start(const std::string& program, const std::string& arguments,
                const char* variable = nullptr, const char* value = nullptr);

    // Waits up to `milliseconds` for the process to end; the job ends it at the end in
    // any case.
    static bool WaitForExit(DWORD processId, int milliseconds);

private:
    std::filesystem::path folder_;
    HANDLE job_ = nullptr;
};

}  // namespace quillo::check
