// A DOS typed file: a plain sequence of fixed-size records with no header, addressed by record
// number from 0. Every read and write positions first. Any failure (a missing file, a read
// past the end, a short write, a failed close) is the stop on I/O errors, naming the file; an
// append that fails part way is cut back to the whole records first, so the file never keeps
// a fragment of a record.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class TypedFile {
public:
    // Create truncates or makes a new file; OpenOrCreate makes a missing file and keeps an
    // existing one as it is, so that two programs creating a shared file at the same moment
    // both keep what the other wrote.
    enum class Mode { Read, ReadWrite, Create, OpenOrCreate };

    TypedFile() = default;
    TypedFile(std::string_view dos_name, size_t record_size, Mode mode) {
        Open(dos_name, record_size, mode);
    }
    ~TypedFile();
    TypedFile(const TypedFile&) = delete;
    TypedFile& operator=(const TypedFile&) = delete;

    void Open(std::string_view dos_name, size_t record_size, Mode mode);
    // Open without the stop: false (errno set, the file closed) when it cannot be opened.
    bool TryOpen(std::string_view dos_name, size_t record_size, Mode mode);
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }

    // Whole records in the file (a trailing partial record does not count).
    int64_t Count() const;
    // The bytes of a trailing partial record: 0 for a file of whole records.
    int64_t PartialRecordBytes() const;
    int64_t SizeInBytes() const;
    size_t RecordSize() const { return m_record_size; }
    // A span of several records' size reads them all in one call.
    void Read(int64_t record, std::span<uint8_t> into) const;
    // Reads up to into.size() bytes of records from record on, as far as the file reaches now:
    // the number of whole records read, fewer (0 past the end) when the file ends sooner, as
    // it may when another program cuts it short in place meanwhile. A read error still stops.
    int64_t ReadAvailable(int64_t record, std::span<uint8_t> into) const;
    // Overwrites a record or, at record Count(), appends one; further on is a write error.
    void Write(int64_t record, std::span<const uint8_t> from);
    // Appends a record after the whole records the file holds at this moment (over the tail of
    // a record cut short): counted at the write, so a file that another program has cut short
    // since an earlier count gets no gap. The number it was written at.
    int64_t Append(std::span<const uint8_t> from);
    // Make the written records durable (fsync) before a rename puts the file in place.
    void Flush();

    // Advisory record locks over the whole file (fcntl open file description locks, also
    // honoured over NFS); they wait. The exclusive lock needs a file open for writing (any mode
    // but Read), the shared one a file open for reading. Released by Unlock or Close only:
    // closing another descriptor of the same file leaves them held. They belong to this open
    // file, not to the process, so two TypedFiles of one program on the same file exclude each
    // other as two programs would: a program never waits for a lock that it holds itself
    // through another TypedFile. A signal that arrives while waiting is acted on once the lock
    // is held.
    //
    // Another program may have deleted the file, or replaced it whole under its name, while
    // this one had it open or waited for the lock. The lock is then taken on the file that has
    // the name now, opened again in the same mode (Create no longer empties it), and the call
    // answers false; when no file has the name and the mode creates none, the file is left
    // closed. True when the file held is still the one opened.
    bool LockExclusive();
    bool LockShared();
    // The shared lock on the file as opened, even when it has lost its name: a reader that
    // goes through it record by record, waiting in between, keeps reading one version of the
    // file. A file that has lost its name is written by nobody any more.
    void LockSharedWhereOpen();
    void Unlock();

    // True while the file's name still leads to the open file. A file renamed over the name
    // since the open (a purge's replacement) makes it false: a lock held on the old file then
    // guards nothing, and the name must be opened and locked again.
    bool StillNamed() const;

    const std::string& Name() const { return m_name; }

private:
    bool Lock(short type);
    size_t ReadBytes(int64_t record, std::span<uint8_t> into) const;  // as far as the file reaches
    void WaitForLock(short type);

    int m_descriptor = -1;
    Mode m_mode = Mode::Read;
    size_t m_record_size = 0;
    std::string m_name;  // as the program spelled it, for messages
};

}  // namespace platform
