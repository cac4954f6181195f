// Files beside another one: a new file for replacing that file whole, in the same directory so
// that rename(2) puts it in place atomically, with the permissions of the file it replaces (or
// the usual ones for a new file), under a name no other process is using; a file given a name
// only when no other file has taken it; a damaged file moved aside under a name of its own.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The descriptor open for writing (close-on-exec), or -1 with errno set. The temporary file
// counts as a write in progress until ForgetTemporaryFile: every Halt removes those still in
// progress, so a stop in the middle of a write (a full disk) leaves no temporary file behind.
int CreateFileBeside(const std::string& final_path, std::string& temporary_path);
// The writer holds an open file description lock on its temporary file until it closes it, so
// that the start-up clean-up can tell a file still being written from one left by a writer that
// was killed.
//
// The temporary file has been renamed into place or removed.
void ForgetTemporaryFile(const std::string& temporary_path);
// Halt's step: the temporary files of the writes still in progress are removed.
void RemoveTemporaryFilesInProgress();

// The start-up clean-up: the temporary files in the current directory (NAME.PID-N.tmp) whose
// writer is gone are removed. A file whose lock is held is being written and is kept. One with
// its lock free is removed when its process is no longer running, or when that process number
// now belongs to another process (the file last changed more than a minute ago: a writer holds
// the lock from a moment after it created the file).
void RemoveStaleTemporaryFiles();

// A work file under a fixed name (the purge's KIVOTA.DOT) counts as a write in progress while
// this object lives: a stop meanwhile (a full disk) removes it like a temporary file.
class RemovedAtStop {
public:
    explicit RemovedAtStop(std::string_view dos_name);
    ~RemovedAtStop();
    RemovedAtStop(const RemovedAtStop&) = delete;
    RemovedAtStop& operator=(const RemovedAtStop&) = delete;

private:
    std::string m_path;
};

// Gives the file at from the name to, unless a file has that name already: false then, with
// errno EEXIST, and both files are left as they are.
bool PlaceWithoutReplacing(const std::string& from, const std::string& to);

// Renames the file at path to path + suffix, or, when that name is taken, to the first of
// path + suffix + ".1", ".2", ... that is free; an earlier file is never overwritten. The new
// path, or empty (errno set) when the file could not be moved.
std::string MoveAside(const std::string& path, std::string_view suffix);

}  // namespace platform
