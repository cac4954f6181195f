// The stop on I/O errors: when a data file, an exchange file or an output file cannot be
// opened, read or written, the program ends at once with a clear message naming the operation
// and the file, and the DOS error code as its exit code (2 file not found, 3 path not found,
// 5 access denied, 100 read error, 101 write error, ...). The terminal is restored and the exit
// chain runs first.
#pragma once

#include <string_view>

namespace platform {

enum DosError : int {
    DosFileNotFound = 2,
    DosPathNotFound = 3,
    DosTooManyOpenFiles = 4,
    DosAccessDenied = 5,
    DosInvalidHandle = 6,
    DosDiskReadError = 100,
    DosDiskWriteError = 101,
    DosFileNotOpen = 103,
};

// errno of a failed host call to the DOS error code that the programs' run time reported.
int DosErrorFromErrno(int error_number);

// "Runtime error <code>: <operation> <file>: <reason>" on standard error, then Halt(code).
[[noreturn]] void StopOnIoError(int dos_error, std::string_view operation, std::string_view file);

}  // namespace platform
