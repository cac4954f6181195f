// KIVOTA.DAT and KIVOTA.USR as every program reaches them: the door's nodes, each MORVEK screen
// and the script commands, all at once. Records are read under the shared lock and changed
// under the exclusive one, and a file is never changed on the strength of what was read before
// a wait (Tessun, a question) unless the file under the name is still the one read and the
// record still holds what it held: another program may have replaced the file whole in
// between (a purge, a reset of every caller, a backup put back) or changed the record.
//
// A program holds one BoardFile per file at a time: the locks belong to the open file, so a
// second one on the same file in the same program would wait for the first.
#pragma once

#include "platform/dos/typed_file.h"

#include <cstdint>
#include <span>
#include <string_view>

class BoardFile {
public:
    BoardFile(std::string_view dos_name, size_t record_size);

    // Opens the file for reading with the shared lock held; false (nothing open) when there is
    // no such file.
    bool OpenToRead();
    // The same for a file that must be there: a missing one is the stop on I/O errors.
    void OpenToReadOrStop();
    // Opens the file for reading and writing with the exclusive lock held, on the file that has
    // the name once the lock is held; a missing file is created when create is true, else the
    // answer is false and nothing is open.
    bool OpenToChange(bool create);
    // For a reader that waits between records (a caller reading, the sysop paging): one
    // record read under the shared lock, taken for the read alone, on the file as opened.
    void ReadUnderLock(int64_t position, std::span<uint8_t> into) const;
    // Lets the lock go before a wait; the file stays open and known.
    void Unlock();
    // After a wait: the exclusive lock again, on a file opened by OpenToChange. True when the file under the name is still the one
    // opened; false when another program replaced or deleted it meanwhile: the file is then
    // closed and nothing read from it may be written anywhere.
    bool LockAgainToChange();
    // The record at position exists and holds exactly these bytes.
    bool StillHolds(int64_t position, std::span<const uint8_t> bytes) const;
    // Closes the file, which lets the lock go.
    void Close() { m_file.Close(); }

    bool IsOpen() const { return m_file.IsOpen(); }
    platform::TypedFile& Records() { return m_file; }
    const platform::TypedFile& Records() const { return m_file; }

private:
    std::string_view m_name;
    size_t m_record_size;
    mutable platform::TypedFile m_file;  // locked and unlocked by readers too
};
