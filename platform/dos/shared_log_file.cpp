#include "platform/dos/shared_log_file.h"

#include "platform/dos/dos_path.h"
#include "platform/text/visible_text.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool LockWholeFile(int descriptor, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    while (fcntl(descriptor, F_SETLKW, &lock) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool WriteAll(int descriptor, std::string_view bytes, std::string& why_not) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EAGAIN) {
            why_not = "its reader takes no more lines";
            return false;
        }
        if (written <= 0) {
            why_not = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// ENXIO is what open() answers for a FIFO without a reader and for a socket; either way the
// name holds no file to write.
std::string WhyNotOpened(const std::string& path, int error_number) {
    struct stat status {};
    if (error_number == ENXIO && stat(path.c_str(), &status) == 0) {
        if (S_ISFIFO(status.st_mode)) return "a FIFO that no program reads";
        if (S_ISSOCK(status.st_mode)) return "a socket, not a file";
    }
    return std::strerror(error_number);
}

}  // namespace

SharedLogFile::~SharedLogFile() { Close(); }

SharedLogFile::SharedLogFile(SharedLogFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

SharedLogFile& SharedLogFile::operator=(SharedLogFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

bool SharedLogFile::Open(std::string_view name, std::string& why_not) {
    Close();
    const std::string path = HostPath(name);
    m_descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (m_descriptor < 0) {
        why_not = WhyNotOpened(path, errno);
        return false;
    }
    return true;
}

// O_APPEND puts every write at the end as it is now; the lock keeps a writer over NFS (where
// appending is not atomic) from putting its line into the middle of another's.
bool SharedLogFile::AppendLine(std::string_view line, std::string& why_not) {
    if (m_descriptor < 0 || !LockWholeFile(m_descriptor, F_WRLCK)) {
        why_not = m_descriptor < 0 ? "it is not open" : std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(m_descriptor, VisibleUtf8(line) + "\n", why_not);
    LockWholeFile(m_descriptor, F_UNLCK);
    return written;
}

void SharedLogFile::Close() {
    if (m_descriptor >= 0) close(m_descriptor);
    m_descriptor = -1;
}

}  // namespace platform
