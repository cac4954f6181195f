// Temporary names are the final name plus the process id and a counter; O_EXCL makes sure a
// name left behind by an earlier run, or taken by another node, is never written into. Placing
// without replacing is renameat2 with RENAME_NOREPLACE; file systems without it (NFS among them)
// get link(2), which refuses an existing name too, and then the old name is removed.
#include "platform/dos/file_beside.h"

#include "platform/dos/dos_path.h"
#include "platform/start/machine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

int CreateFileBeside(const std::string& final_path, std::string& temporary_path) {
    struct stat old_file {};
    const bool replaces = stat(final_path.c_str(), &old_file) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_path = final_path + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int descriptor = open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            if (replaces)
                fchmod(descriptor, old_file.st_mode & 07777);
            TheMachine().temporary_files.push_back(temporary_path);
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

void ForgetTemporaryFile(const std::string& temporary_path) {
    std::erase(TheMachine().temporary_files, temporary_path);
}

void RemoveTemporaryFilesInProgress() {
    for (const std::string& path : TheMachine().temporary_files)
        unlink(path.c_str());
    TheMachine().temporary_files.clear();
}

RemovedAtStop::RemovedAtStop(std::string_view dos_name) : m_path(HostPath(dos_name)) {
    TheMachine().temporary_files.push_back(m_path);
}

RemovedAtStop::~RemovedAtStop() { ForgetTemporaryFile(m_path); }

bool PlaceWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    unlink(from.c_str());
    return true;
}

std::string MoveAside(const std::string& path, std::string_view suffix) {
    const std::string first = path + std::string(suffix);
    for (int number = 0; number < 1000; ++number) {
        const std::string aside = number == 0 ? first : first + "." + std::to_string(number);
        if (PlaceWithoutReplacing(path, aside))
            return aside;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

}  // namespace platform
