// Text files through stdio streams on descriptors opened close-on-exec. The reader ends a line
// at CR, at LF, or at CR LF taken as one end, so LF-only and mixed files read like DOS files.
#include "platform/dos/text_file.h"

#include "platform/dos/dos_path.h"
#include "platform/dos/file_beside.h"
#include "platform/dos/io_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A readable regular file, or nullptr with errno set. A directory opens under Linux but
// cannot be read, so it is refused here as DOS refused it.
std::FILE* OpenForReading(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        close(descriptor);
        errno = EISDIR;
        return nullptr;
    }
    return fdopen(descriptor, "rb");
}

// The flags alone decide what happens to old contents: O_TRUNC empties the file and O_APPEND keeps
// it. The "wb" given to fdopen does not truncate, unlike the same mode in fopen.
std::FILE* OpenForWriting(const std::string& path, int flags) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    return descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
}

void WriteOrStop(std::FILE* file, std::string_view bytes, const std::string& name) {
    if (!file) StopOnIoError(DosFileNotOpen, "cannot write", name);
    // An empty line's view may hold no buffer at all, and fwrite must not be handed a null one.
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        StopOnHostError(errno, DosDiskWriteError, "cannot write", name);
}

}  // namespace

TextFileReader::~TextFileReader() {
    if (m_file) std::fclose(m_file);
}

// The name is stored before the open is tried, so Open can still put it in its message after a
// failure.
bool TextFileReader::TryOpen(std::string_view dos_name) {
    Close();
    m_name = dos_name;
    m_file = OpenForReading(HostPath(dos_name));
    return m_file != nullptr;
}

void TextFileReader::Open(std::string_view dos_name) {
    if (!TryOpen(dos_name)) StopOnOpenError(errno, "cannot open", m_name, HostPath(dos_name));
}

void TextFileReader::OpenBytes(std::string bytes, std::string_view name) {
    Close();
    m_name = name;
    m_bytes = std::move(bytes);
    // fmemopen refuses a buffer of no bytes; an empty text reads as an empty file does.
    static char no_bytes = 0;
    m_file = m_bytes.empty() ? fmemopen(&no_bytes, 1, "r")
                             : fmemopen(m_bytes.data(), m_bytes.size(), "rb");
    if (m_bytes.empty() && m_file) std::fgetc(m_file);
    if (!m_file) StopOnHostError(errno, DosDiskReadError, "cannot read", m_name);
}

void TextFileReader::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

bool TextFileReader::AtEnd() {
    if (!m_file) StopOnIoError(DosFileNotOpen, "cannot read", m_name);
    const int next = std::getc(m_file);
    if (next == EOF) {
        if (std::ferror(m_file)) StopOnHostError(errno, DosDiskReadError, "cannot read", m_name);
        return true;
    }
    std::ungetc(next, m_file);
    return false;
}

std::string TextFileReader::ReadLine(size_t max_length) {
    if (!m_file) StopOnIoError(DosFileNotOpen, "cannot read", m_name);
    std::string line;
    int next;
    while ((next = std::getc(m_file)) != EOF && next != '\r' && next != '\n')
        if (line.size() < max_length) line += char(next);
    if (next == '\r') {
        const int after = std::getc(m_file);
        if (after != '\n' && after != EOF) std::ungetc(after, m_file);
    }
    if (std::ferror(m_file)) StopOnHostError(errno, DosDiskReadError, "cannot read", m_name);
    return line;
}

TextFileWriter::~TextFileWriter() {
    if (m_file) std::fclose(m_file);
}

void TextFileWriter::Create(std::string_view dos_name) {
    Close();
    m_name = dos_name;
    const std::string path = HostPath(dos_name);
    m_file = OpenForWriting(path, O_TRUNC);
    if (!m_file) StopOnOpenError(errno, "cannot create", m_name, path);
}

bool TextFileWriter::TryCreate(std::string_view dos_name, std::string& why_not) {
    Close();
    m_name = dos_name;
    m_file = OpenForWriting(HostPath(dos_name), O_TRUNC);
    if (!m_file) why_not = std::strerror(errno);
    return m_file != nullptr;
}

void TextFileWriter::Append(std::string_view dos_name) {
    Close();
    m_name = dos_name;
    const std::string path = HostPath(dos_name);
    m_file = OpenForWriting(path, O_APPEND);
    if (!m_file) StopOnOpenError(errno, "cannot open for appending", m_name, path);
}

void TextFileWriter::Write(std::string_view cp437) { WriteOrStop(m_file, cp437, m_name); }

void TextFileWriter::WriteLn(std::string_view cp437) {
    Write(cp437);
    Write("\r\n");
}

void TextFileWriter::Close() {
    if (!m_file) return;
    std::FILE* file = m_file;
    m_file = nullptr;
    if (std::fclose(file) != 0) StopOnHostError(errno, DosDiskWriteError, "cannot write", m_name);
}

ReplacementFile::ReplacementFile(std::string_view dos_name)
    : m_final_path(HostPath(dos_name)), m_name(dos_name) {
    const int descriptor = CreateFileBeside(m_final_path, m_temporary_path);
    if (descriptor >= 0) m_file = fdopen(descriptor, "wb");
    if (!m_file) StopOnOpenError(errno, "cannot create", m_name, m_final_path);
}

ReplacementFile::~ReplacementFile() {
    if (m_file) std::fclose(m_file);
    RemoveTemporary();
}

void ReplacementFile::Write(std::string_view bytes) { WriteOrStop(m_file, bytes, m_name); }

void ReplacementFile::Write(std::span<const uint8_t> bytes) {
    Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void ReplacementFile::WriteLn(std::string_view cp437) {
    Write(cp437);
    Write("\r\n");
}

void ReplacementFile::Commit() {
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // a file whose contents were never stored.
    Finish();
    if (rename(m_temporary_path.c_str(), m_final_path.c_str()) != 0) {
        // Saved because the unlink in RemoveTemporary may overwrite errno.
        const int rename_error = errno;
        RemoveTemporary();
        StopOnHostError(rename_error, DosDiskWriteError, "cannot replace", m_name);
    }
    Placed();
}

bool ReplacementFile::CommitIfNew() {
    Finish();
    if (!PlaceWithoutReplacing(m_temporary_path, m_final_path)) {
        const int place_error = errno;
        RemoveTemporary();
        if (place_error == EEXIST) return false;
        StopOnHostError(place_error, DosDiskWriteError, "cannot create", m_name);
    }
    Placed();
    return true;
}

bool TryReplaceFile(std::string_view dos_name, std::string_view bytes, std::string& why_not) {
    const std::string final_path = HostPath(dos_name);
    std::string temporary_path;
    const int descriptor = CreateFileBeside(final_path, temporary_path);
    if (descriptor < 0) {
        why_not = std::strerror(errno);
        return false;
    }
    int error = 0;
    while (error == 0 && !bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(size_t(count));
        else if (count == 0 || errno != EINTR)
            error = count == 0 ? EIO : errno;
    }
    if (error == 0 && fsync(descriptor) != 0) error = errno;
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary_path.c_str(), final_path.c_str()) != 0) error = errno;
    if (error != 0) {
        why_not = std::strerror(error);
        unlink(temporary_path.c_str());
    }
    ForgetTemporaryFile(temporary_path);
    return error == 0;
}

void ReplacementFile::Finish() {
    if (!m_file) StopOnIoError(DosFileNotOpen, "cannot write", m_name);
    std::FILE* file = m_file;
    m_file = nullptr;
    const bool written = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int write_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        const int error = written ? errno : write_error;
        RemoveTemporary();
        StopOnHostError(error, DosDiskWriteError, "cannot write", m_name);
    }
}

// An empty m_temporary_path marks that there is nothing left to remove, so it is cleared only
// after the name has been used to take the file off the list of writes in progress.
void ReplacementFile::Placed() {
    ForgetTemporaryFile(m_temporary_path);
    m_temporary_path.clear();
}

void ReplacementFile::RemoveTemporary() {
    if (m_temporary_path.empty()) return;
    unlink(m_temporary_path.c_str());
    Placed();
}

bool ReadWholeFile(std::string_view dos_name, std::vector<uint8_t>& bytes) {
    std::FILE* file = OpenForReading(HostPath(dos_name));
    if (!file) return false;
    bytes.clear();
    uint8_t buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    const bool failed = std::ferror(file);
    const int read_error = errno;
    std::fclose(file);
    if (failed) StopOnHostError(read_error, DosDiskReadError, "cannot read", std::string(dos_name));
    return true;
}

}  // namespace platform
