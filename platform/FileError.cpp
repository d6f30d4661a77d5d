#include "platform/FileError.h"

#include "platform/Win32Constants.h"

namespace quillo {
namespace {

// The kinds of file error a user can tell apart, each with its wording; %1 is the path.
struct Wording {
    std::uint32_t error;
    const char* text;
};

constexpr Wording kWordings[] = {
    {kErrorFileNotFound, "%1 was not found."},
    {kErrorInvalidHandle, "%1 was not found."},
    {kErrorPathNotFound, "%1 contains a path that does not exist."},
    {kErrorInvalidName, "%1 contains a path that does not exist."},
    {kErrorFilenameExcedRange, "%1 contains a path that does not exist."},
    {kErrorTooManyOpenFiles, "%1 could not be opened because too many files are open."},
    {kErrorAccessDenied, "Access to %1 was denied."},
    {kErrorWriteProtect, "Access to %1 was denied."},
    {kErrorFileExists, "Access to %1 was denied."},
    {kErrorAlreadyExists, "Access to %1 was denied."},
    {kErrorCurrentDirectory, "%1 could not be removed because it is the current folder."},
    {kErrorSharingViolation, "A sharing violation occurred while accessing %1."},
    {kErrorLockViolation, "A locking violation occurred while accessing %1."},
    {kErrorDiskFull, "The disk was full while accessing %1."},
    {kErrorHandleDiskFull, "The disk was full while accessing %1."},
};

constexpr char kUnknown[] = "An unexpected error occurred while accessing %1.";

}  // namespace

std::string FileErrorMessage(std::uint32_t win32Error, const std::string& path) {
    std::string text = kUnknown;
    for (const Wording& wording : kWordings) {
        if (wording.error == win32Error) text = wording.text;
    }
    const std::size_t mark = text.find("%1");
    return text.replace(mark, 2, path);
}

}  // namespace quillo
