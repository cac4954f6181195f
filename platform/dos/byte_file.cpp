// DOS files as plain bytes, on POSIX descriptors.
#include "platform/dos/byte_file.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/io_error.h"
#include "platform/start/clock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Gives an open descriptor or -1. Close-on-exec keeps child programs from inheriting it, and the
// mode 0666, cut by the umask, matters only when the file is created.
int OpenRegularFile(const std::string& host_path, int flags) {
    int descriptor;
    do {
        descriptor = ::open(host_path.c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return -1;
    struct stat status {};
    // Opening a directory for reading succeeds on POSIX, so it has to be turned away here.
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

ByteFileReader::~ByteFileReader() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

bool ByteFileReader::TryOpen(std::string_view dos_name) {
    Close();
    m_name = dos_name;
    // Without O_NONBLOCK the open of a FIFO waits for a writer, deaf to every signal; the reads
    // wait for it instead, in poll().
    m_descriptor = OpenRegularFile(HostPath(dos_name), O_RDONLY | O_NONBLOCK);
    if (m_descriptor < 0) return false;
    const int flags = fcntl(m_descriptor, F_GETFL);
    if (flags < 0 || fcntl(m_descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        Close();
        return false;
    }
    NoteWhetherReadsWait();
    return true;
}

bool ByteFileReader::TryOpenStandardInput() {
    Close();
    m_name = "standard input";
    // A descriptor of its own, so that Close leaves standard input open; its flags, shared with
    // whoever started the program, are not touched.
    m_descriptor = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (m_descriptor < 0) return false;
    NoteWhetherReadsWait();
    return true;
}

void ByteFileReader::NoteWhetherReadsWait() {
    struct stat status {};
    m_reads_wait = ::fstat(m_descriptor, &status) != 0 || !S_ISREG(status.st_mode);
}

size_t ByteFileReader::Read(std::span<uint8_t> into) {
    if (m_descriptor < 0) StopOnIoError(DosFileNotOpen, "read", m_name);
    size_t filled = 0;
    while (filled < into.size()) {
        if (m_reads_wait)
            TheClock().WaitReadable(std::span(&m_descriptor, 1),
                                    -1);  // a signal ends the program here
        const ssize_t got = ::read(m_descriptor, into.data() + filled, into.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            StopOnIoError(DosDiskReadError, "read", m_name);
        }
        filled += size_t(got);
    }
    return filled;
}

void ByteFileReader::Close() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    // Makes a second Close and the destructor do nothing.
    m_descriptor = -1;
}

// The result of this close is not looked at; a caller that must learn of a late write error calls
// Close first.
ByteFileWriter::~ByteFileWriter() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

bool ByteFileWriter::TryCreate(std::string_view dos_name) {
    if (m_descriptor >= 0) ::close(m_descriptor);
    m_name = dos_name;
    m_descriptor = OpenRegularFile(HostPath(dos_name), O_WRONLY | O_CREAT | O_TRUNC);
    return m_descriptor >= 0;
}

// A write may take only part of the bytes, so what was taken is cut from the front until none
// remain. Even an empty write needs an open file.
void ByteFileWriter::Write(std::string_view bytes) {
    if (m_descriptor < 0) StopOnIoError(DosFileNotOpen, "write", m_name);
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            StopOnIoError(DosDiskWriteError, "write", m_name);
        }
        bytes.remove_prefix(size_t(written));
    }
}

void ByteFileWriter::Close() {
    if (m_descriptor < 0) return;
    const int result = ::close(m_descriptor);
    // Cleared before the result is judged, so the destructor cannot close the same number again.
    m_descriptor = -1;
    // An interrupted close is not repeated: Linux has already released the descriptor, and its
    // number may belong to another file.
    if (result != 0 && errno != EINTR) StopOnIoError(DosDiskWriteError, "close", m_name);
}

}  // namespace platform
