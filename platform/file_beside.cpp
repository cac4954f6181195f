// Temporary names are the final name plus the process id and a counter; O_EXCL makes sure a
// name left behind by an earlier run, or taken by another node, is never written into.
#include "platform/file_beside.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace platform
