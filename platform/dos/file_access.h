// What a program may do with a file before it starts changing anything, so that a request it
// cannot carry out is refused whole instead of stopping half way; and what standard output is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a check of a board needs to know of a file or directory, without opening or changing it.
// Readable and writable are asked for this process's effective user.
struct FileFacts {
    std::string host_path;  // the full path
    bool exists = false;
    bool is_directory = false;
    bool readable = false;
    bool writable = false;
    int64_t size = 0;
    std::string owner;         // the owning user's name, or its number when it has none
    unsigned permissions = 0;  // the mode's permission bits (0644)
    bool on_read_only_file_system = false;
    std::string why_not;  // the host's reason when the file cannot be looked at
};
FileFacts LookAtFile(std::string_view dos_name);

// The user this process runs as (its effective user), by name, or its number when it has none.
std::string RunningUserName();

// What to do so that this process may read (or write) the file the facts are of: a read-only
// file system is to be mounted for writing; the owner is told to give itself the permission;
// anyone else to be given access or to run as the owner.
std::string PermissionFix(const FileFacts& facts, bool for_writing);

// True when the file or directory exists and this process may write to it (a directory: create
// and rename files in it).
bool CanWrite(std::string_view dos_name);

// What tells one version of a file from the next: a file replaced whole (written aside and
// renamed into place) is another inode, one changed in place has a new modification time.
struct FileVersion {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t modified_ns = 0;
    bool operator==(const FileVersion&) const = default;
};
// None when there is no such file.
std::optional<FileVersion> FileVersionOf(std::string_view dos_name);

// True when standard output is a terminal and the locale (LC_ALL, LC_CTYPE or LANG, the first
// one set) names UTF-8.
bool StandardOutputIsUtf8Terminal();

}  // namespace platform
