// The stop on I/O errors: when a data file, an exchange file or an output file cannot be
// opened, read or written, the program ends at once with a clear message naming the operation
// and the file, and the DOS error code as its exit code (2 file not found, 3 path not found,
// 5 access denied, 100 read error, 101 write error, ...). The terminal is restored and the exit
// chain runs first.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum DosError : int {
    DosFileNotFound = 2,
    DosPathNotFound = 3,
    DosTooManyOpenFiles = 4,
    DosAccessDenied = 5,
    DosInvalidHandle = 6,
    DosLockViolation = 33,
    DosDiskReadError = 100,
    DosDiskWriteError = 101,
    DosFileNotOpen = 103,
};

// errno of a failed host call to the DOS error code that the programs' run time reported.
// An errno with no DOS counterpart of its own (EIO, for one) becomes other_error: the read
// error for opens and reads, the write error for writes.
int DosErrorFromErrno(int error_number, int other_error = DosDiskReadError);

// "Runtime error <code>: <operation> <full path>: <the DOS name of the error>" on standard
// error, with the reason in parentheses when one is given, the user the program runs as and,
// unless the reason is the caller's own, what to do ("; running as user bbs: give user bbs
// write access ..."), then Halt(code).
// The terminal is restored before the message, so it is not drawn over.
[[noreturn]] void StopOnIoError(int dos_error, std::string_view operation, std::string_view file,
                                std::string_view host_reason = {});

// StopOnIoError for a failed host call: the DOS code from errno, strerror as the reason, and
// what to do.
[[noreturn]] void StopOnHostError(int error_number, int other_error, std::string_view operation,
                                  std::string_view file);
// The same for a failed open or create of host_path. Linux says ENOENT both for a missing file
// and for a missing directory on the way; DOS told them apart, so the directory is looked at:
// 3 (path not found) when it is missing, 2 (file not found) when only the file is.
[[noreturn]] void StopOnOpenError(int error_number, std::string_view operation,
                                  std::string_view file, const std::string& host_path);

}  // namespace platform
