// Temporary names are the final name plus the process id and a counter; O_EXCL makes sure a
// name left behind by an earlier run, or taken by another node, is never written into. The
// writer's lock on its temporary file is an open file description lock (F_OFD_SETLK), taken
// without waiting on the file it has just created. Placing
// without replacing is renameat2 with RENAME_NOREPLACE; file systems without it (NFS among them)
// get link(2), which refuses an existing name too, and then the old name is removed.
#include "platform/dos/file_beside.h"

#include "platform/dos/dos_path.h"
#include "platform/start/machine.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

bool TryLock(int descriptor) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

// The process number in a temporary name "NAME.PID-N.tmp", or 0 when the name is not one.
pid_t WriterOf(std::string_view name) {
    constexpr std::string_view Suffix = ".tmp";
    if (name.size() <= Suffix.size() || !name.ends_with(Suffix)) return 0;
    name.remove_suffix(Suffix.size());
    const size_t dash = name.rfind('-');
    const size_t dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0 ||
        dash + 1 == name.size())
        return 0;
    const std::string_view counter = name.substr(dash + 1);
    const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.size() < 10 &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(counter) && digits(pid) ? pid_t(std::stol(std::string(pid))) : 0;
}

bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno == EPERM; }

constexpr time_t PidReuseAgeSeconds = 60;

void RemoveIfStale(const std::string& name, pid_t writer) {
    const int descriptor = open(name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return;
    struct stat status {};
    const bool stale = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                       TryLock(descriptor) &&
                       (!IsRunning(writer) || time(nullptr) - status.st_mtime > PidReuseAgeSeconds);
    struct stat named {};
    // Removed only while the name still leads to the file looked at, under its lock.
    if (stale && lstat(name.c_str(), &named) == 0 && named.st_dev == status.st_dev &&
        named.st_ino == status.st_ino)
        unlink(name.c_str());
    close(descriptor);
}

}  // namespace

void RemoveStaleTemporaryFiles() {
    DIR* directory = opendir(".");
    if (!directory) return;
    std::vector<std::pair<std::string, pid_t>> candidates;
    while (const dirent* entry = readdir(directory))
        if (const pid_t writer = WriterOf(entry->d_name); writer > 0 && writer != getpid())
            candidates.emplace_back(entry->d_name, writer);
    closedir(directory);
    for (const auto& [name, writer] : candidates)
        RemoveIfStale(name, writer);
}

int CreateFileBeside(const std::string& final_path, std::string& temporary_path) {
    struct stat old_file {};
    const bool replaces = stat(final_path.c_str(), &old_file) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_path =
            final_path + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
        const int descriptor =
            open(temporary_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            TryLock(descriptor);  // a file just made with O_EXCL: nobody else holds it
            if (replaces) fchmod(descriptor, old_file.st_mode & 07777);
            TheMachine().temporary_files.push_back(temporary_path);
            return descriptor;
        }
        if (errno != EEXIST) return -1;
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
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

std::string MoveAside(const std::string& path, std::string_view suffix) {
    const std::string first = path + std::string(suffix);
    for (int number = 0; number < 1000; ++number) {
        const std::string aside = number == 0 ? first : first + "." + std::to_string(number);
        if (PlaceWithoutReplacing(path, aside)) return aside;
        if (errno != EEXIST) return {};
    }
    return {};
}

}  // namespace platform
