// Following a name's symbolic links and looking at what it ends at; see output_target.h.
#include "platform/dos/output_target.h"

#include "platform/dos/dos_path.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// As the kernel: a chain of more links than this is taken for a loop.
constexpr int MostLinksFollowed = 40;

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

OutputTarget::Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return OutputTarget::Kind::RegularFile;
    if (S_ISDIR(mode)) return OutputTarget::Kind::Directory;
    if (S_ISFIFO(mode)) return OutputTarget::Kind::Fifo;
    if (S_ISSOCK(mode)) return OutputTarget::Kind::Socket;
    return OutputTarget::Kind::Device;
}

}  // namespace

OutputTarget LookAtOutputTarget(std::string_view dos_name) {
    OutputTarget target{OutputTarget::Kind::LinkLoop, HostPath(dos_name), {}};
    for (int links = 0; links <= MostLinksFollowed; ++links) {
        target.directory = DirectoryOf(target.host_path);
        struct stat status {};
        if (lstat(target.host_path.c_str(), &status) != 0) {
            struct stat directory {};
            const bool has_directory =
                stat(target.directory.c_str(), &directory) == 0 && S_ISDIR(directory.st_mode);
            target.kind =
                has_directory ? OutputTarget::Kind::NewFile : OutputTarget::Kind::MissingDirectory;
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            target.kind = KindOf(status.st_mode);
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = readlink(target.host_path.c_str(), link, sizeof link);
        if (length < 0 || size_t(length) >= sizeof link) return target;
        const std::string points_to(link, size_t(length));
        target.host_path =
            points_to.front() == '/' ? points_to : target.directory + "/" + points_to;
    }
    target.kind = OutputTarget::Kind::LinkLoop;
    return target;
}

}  // namespace platform
