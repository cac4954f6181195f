// Typed files on a host descriptor. pread/pwrite carry the position in every call, so no read
// or write depends on where an earlier one left off. The descriptor is close-on-exec: Tessun
// and the sysop's shell must not inherit the data files (nor the locks held on them).
#include "platform/dos/typed_file.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int OpenFlags(TypedFile::Mode mode) {
    switch (mode) {
        case TypedFile::Mode::Read:
            return O_RDONLY;
        case TypedFile::Mode::ReadWrite:
            return O_RDWR;
        case TypedFile::Mode::Create:
            return O_RDWR | O_CREAT | O_TRUNC;
        case TypedFile::Mode::OpenOrCreate:
            return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

// Another program's file that has taken the name: it is kept as it is, and made again only
// where the first open would have made it.
int OpenAgainFlags(TypedFile::Mode mode) {
    return mode == TypedFile::Mode::Create ? O_RDWR | O_CREAT : OpenFlags(mode);
}

std::string RecordOperation(const char* verb, int64_t record) {
    return std::string(verb) + " record " + std::to_string(record) + " of";
}

// Open file description locks: they belong to this descriptor alone, so closing another
// descriptor of the same file (a probe whether it exists, a second reader) does not drop them,
// as it drops a classic POSIX record lock. They conflict with classic record locks too, so a
// program that still takes those is kept out all the same. l_pid must be 0.
bool SetLock(int descriptor, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;  // l_start 0 and l_len 0: the whole file, however it grows
    return fcntl(descriptor, F_OFD_SETLKW, &lock) == 0;
}

}  // namespace

TypedFile::~TypedFile() {
    if (m_descriptor >= 0) close(m_descriptor);
}

void TypedFile::Open(std::string_view dos_name, size_t record_size, Mode mode) {
    if (!TryOpen(dos_name, record_size, mode)) {
        const int open_error = errno;
        StopOnOpenError(open_error, "cannot open", m_name, HostPath(dos_name));
    }
}

bool TypedFile::TryOpen(std::string_view dos_name, size_t record_size, Mode mode) {
    if (IsOpen()) Close();
    m_name = dos_name;
    m_record_size = record_size;
    m_mode = mode;
    m_descriptor = open(HostPath(dos_name).c_str(), OpenFlags(mode) | O_CLOEXEC, 0666);
    return m_descriptor >= 0;
}

void TypedFile::Close() {
    if (!IsOpen()) return;
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    // A network file system may report a failed write only when the file is closed.
    if (close(descriptor) != 0) StopOnHostError(errno, DosDiskWriteError, "cannot close", m_name);
}

int64_t TypedFile::Count() const { return SizeInBytes() / int64_t(m_record_size); }

int64_t TypedFile::SizeInBytes() const {
    if (!IsOpen()) StopOnIoError(DosFileNotOpen, "cannot count the records of", m_name);
    struct stat status {};
    if (fstat(m_descriptor, &status) != 0)
        StopOnHostError(errno, DosDiskReadError, "cannot count the records of", m_name);
    return int64_t(status.st_size);
}

int64_t TypedFile::PartialRecordBytes() const { return SizeInBytes() % int64_t(m_record_size); }

void TypedFile::Read(int64_t record, std::span<uint8_t> into) const {
    if (ReadBytes(record, into) < into.size())
        StopOnIoError(DosDiskReadError, RecordOperation("cannot read", record), m_name,
                      "past the end of the file");
}

int64_t TypedFile::ReadAvailable(int64_t record, std::span<uint8_t> into) const {
    return int64_t(ReadBytes(record, into) / m_record_size);
}

size_t TypedFile::ReadBytes(int64_t record, std::span<uint8_t> into) const {
    if (!IsOpen()) StopOnIoError(DosFileNotOpen, RecordOperation("cannot read", record), m_name);
    const off_t start = off_t(record) * off_t(m_record_size);
    size_t done = 0;
    while (done < into.size()) {
        const ssize_t got =
            pread(m_descriptor, into.data() + done, into.size() - done, start + off_t(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0)
            StopOnHostError(errno, DosDiskReadError, RecordOperation("cannot read", record),
                            m_name);
        if (got == 0) break;
        done += size_t(got);
    }
    return done;
}

void TypedFile::Write(int64_t record, std::span<const uint8_t> from) {
    if (!IsOpen()) StopOnIoError(DosFileNotOpen, RecordOperation("cannot write", record), m_name);
    // Record Count() is the next one to append; one further on would leave a gap of records
    // that nobody wrote.
    if (record < 0 || record > Count())
        StopOnIoError(DosDiskWriteError, RecordOperation("cannot write", record), m_name,
                      "past the end of the file");
    const bool appends = record == Count();
    const off_t start = off_t(record) * off_t(m_record_size);
    size_t done = 0;
    while (done < from.size()) {
        const ssize_t put =
            pwrite(m_descriptor, from.data() + done, from.size() - done, start + off_t(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int write_error = put < 0 ? errno : ENOSPC;
            // The bytes that did go in are a fragment that the next count would not see but
            // the next append would have to write over; the file ends after its whole records.
            if (appends && ftruncate(m_descriptor, start) != 0)
                StopOnHostError(errno, DosDiskWriteError, "cannot cut back", m_name);
            StopOnHostError(write_error, DosDiskWriteError, RecordOperation("cannot write", record),
                            m_name);
        }
        done += size_t(put);
    }
}

int64_t TypedFile::Append(std::span<const uint8_t> from) {
    const int64_t record = Count();
    Write(record, from);
    return record;
}

void TypedFile::Flush() {
    if (IsOpen() && fsync(m_descriptor) != 0)
        StopOnHostError(errno, DosDiskWriteError, "cannot flush", m_name);
}

bool TypedFile::LockExclusive() { return Lock(F_WRLCK); }

bool TypedFile::LockShared() { return Lock(F_RDLCK); }

void TypedFile::LockSharedWhereOpen() { WaitForLock(F_RDLCK); }

void TypedFile::WaitForLock(short type) {
    if (!IsOpen()) StopOnIoError(DosFileNotOpen, "cannot lock", m_name);
    while (!SetLock(m_descriptor, type))
        if (errno != EINTR) StopOnHostError(errno, DosLockViolation, "cannot lock", m_name);
}

bool TypedFile::Lock(short type) {
    bool same_file = true;
    for (;;) {
        WaitForLock(type);
        if (StillNamed()) return same_file;
        // The lock is on a file that has lost its name: whatever it holds, nobody reads it.
        same_file = false;
        close(m_descriptor);
        const std::string path = HostPath(m_name);
        m_descriptor = open(path.c_str(), OpenAgainFlags(m_mode) | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno == ENOENT && !(OpenAgainFlags(m_mode) & O_CREAT))
            return false;
        if (m_descriptor < 0) StopOnOpenError(errno, "cannot open", m_name, path);
    }
}

bool TypedFile::StillNamed() const {
    struct stat open_file {};
    struct stat named_file {};
    return IsOpen() && fstat(m_descriptor, &open_file) == 0 &&
           stat(HostPath(m_name).c_str(), &named_file) == 0 &&
           open_file.st_dev == named_file.st_dev && open_file.st_ino == named_file.st_ino;
}

void TypedFile::Unlock() {
    if (IsOpen()) SetLock(m_descriptor, F_UNLCK);
}

}  // namespace platform
