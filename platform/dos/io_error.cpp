// errno to DOS error codes, and the stop on I/O errors. The codes are those that DOS (2-33) and
// the programs' run time (100-103) reported, so a batch file that tests ERRORLEVEL still tells
// a missing file from a full disk.
#include "platform/dos/io_error.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/file_access.h"
#include "platform/dos/io_error_advice.h"
#include "platform/start/exit_chain.h"
#include "platform/start/standard_error.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace platform {
namespace {

struct ErrnoMapping {
    int error_number;
    int dos_error;
};

// One row per host error that has a DOS counterpart.
constexpr ErrnoMapping ErrnoMappings[] = {
    {ENOENT, DosFileNotFound},   {ENOTDIR, DosPathNotFound},    {ENAMETOOLONG, DosPathNotFound},
    {ELOOP, DosPathNotFound},    {EMFILE, DosTooManyOpenFiles}, {ENFILE, DosTooManyOpenFiles},
    {EACCES, DosAccessDenied},   {EPERM, DosAccessDenied},      {EROFS, DosAccessDenied},
    {EISDIR, DosAccessDenied},   {ETXTBSY, DosAccessDenied},    {EEXIST, DosAccessDenied},
    {EBADF, DosInvalidHandle},   {ENOLCK, DosLockViolation},    {EDEADLK, DosLockViolation},
    {ENOSPC, DosDiskWriteError}, {EDQUOT, DosDiskWriteError},   {EFBIG, DosDiskWriteError},
};

// Every DosError value has a row here, so a new code needs one too, or its message falls back to
// the general wording of NameOf.
struct DosErrorName {
    int dos_error;
    const char* name;
};

// The run time's own names for its I/O errors.
constexpr DosErrorName DosErrorNames[] = {
    {DosFileNotFound, "File not found"},
    {DosPathNotFound, "Path not found"},
    {DosTooManyOpenFiles, "Too many open files"},
    {DosAccessDenied, "File access denied"},
    {DosInvalidHandle, "Invalid file handle"},
    {DosLockViolation, "Lock violation"},
    {DosDiskReadError, "Disk read error"},
    {DosDiskWriteError, "Disk write error"},
    {DosFileNotOpen, "File not open"},
};

const char* NameOf(int dos_error) {
    for (const auto& row : DosErrorNames)
        if (row.dos_error == dos_error) return row.name;
    return "I/O error";
}

}  // namespace

int DosErrorFromErrno(int error_number, int other_error) {
    for (const auto& row : ErrnoMappings)
        if (row.error_number == error_number) return row.dos_error;
    return other_error;
}

namespace {

// The advice is left out when the caller gave a reason of its own (a drop file cut short): it
// says more than the error code does.
[[noreturn]] void Stop(int dos_error, std::string_view operation, std::string_view file,
                       std::string_view reason, bool with_advice) {
    RestoreTerminal();
    std::string message = "Runtime error " + std::to_string(dos_error) + ": " +
                          std::string(operation) + " " + FullHostPath(file) + ": " +
                          NameOf(dos_error);
    if (!reason.empty()) message += " (" + std::string(reason) + ")";
    message += "; running as user " + RunningUserName();
    if (const std::string advice = with_advice ? IoErrorAdvice(dos_error, file) : "";
        !advice.empty())
        message += ": " + advice;
    WriteStandardErrorNow(message);
    NoteHaltMessage(message);
    Halt(dos_error);
}

}  // namespace

void StopOnIoError(int dos_error, std::string_view operation, std::string_view file,
                   std::string_view host_reason) {
    Stop(dos_error, operation, file, host_reason, host_reason.empty());
}

void StopOnHostError(int error_number, int other_error, std::string_view operation,
                     std::string_view file) {
    Stop(DosErrorFromErrno(error_number, other_error), operation, file, std::strerror(error_number),
         true);
}

void StopOnOpenError(int error_number, std::string_view operation, std::string_view file,
                     const std::string& host_path) {
    if (error_number == ENOENT) {
        const size_t slash = host_path.find_last_of('/');
        const std::string directory =
            slash == std::string::npos ? "." : host_path.substr(0, slash + 1);
        struct stat status {};
        if (stat(directory.c_str(), &status) != 0)
            StopOnIoError(DosPathNotFound, operation, file, std::strerror(error_number));
    }
    StopOnHostError(error_number, DosDiskReadError, operation, file);
}

}  // namespace platform
