#include "platform/dos/io_error_advice.h"

#include "platform/dos/file_access.h"
#include "platform/dos/io_error.h"

namespace platform {
namespace {

std::string DirectoryOf(const std::string& host_path) {
    const size_t slash = host_path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host_path.substr(0, slash);
}

// Denied: the file is a directory, or this user lacks a permission on it, or (when it does not
// exist) on the directory it would be made in.
std::string AccessAdvice(const FileFacts& file) {
    if (!file.exists) {
        const FileFacts directory = LookAtFile(DirectoryOf(file.host_path));
        if (directory.exists && !directory.writable)
            return "its directory " + directory.host_path +
                   " cannot be written: " + PermissionFix(directory, true);
        return "check the permissions of " + DirectoryOf(file.host_path);
    }
    if (file.is_directory) return "it is a directory, not a file: move it out of the way";
    if (!file.readable) return PermissionFix(file, false);
    if (!file.writable) return PermissionFix(file, true);
    return "check its permissions and those of its directory (owner " + file.owner + ")";
}

}  // namespace

std::string IoErrorAdvice(int dos_error, std::string_view file) {
    const FileFacts facts = LookAtFile(file);
    switch (dos_error) {
        case DosAccessDenied:
            return AccessAdvice(facts);
        case DosFileNotFound:
            return "start the program in the directory that holds it (it was looked for in " +
                   DirectoryOf(facts.host_path) + ")";
        case DosPathNotFound:
            return "the directory " + DirectoryOf(facts.host_path) +
                   " does not exist: make it, or correct the path";
        case DosDiskWriteError:
            return "free space on the file system that holds it (or raise the user's disk quota or file size limit), "
                   "then run again";
        case DosDiskReadError:
            return "the file could not be read: check the disk and the system log, and restore the file from a backup";
        case DosLockViolation:
            return "the file system gives no locks (a network mount without its lock service): mount it with locking, "
                   "or keep the board on a local disk";
        case DosTooManyOpenFiles:
            return "raise the limit of open files (ulimit -n)";
        default:
            return {};
    }
}

}  // namespace platform
