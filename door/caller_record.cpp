// The lookup reads KIVOTA.USR in blocks of whole records with pread and compares names where
// they lie in the block; the caller's record is decoded once found. Reading, not mapping: a
// file that another program cuts short in place (a backup put back with cp) ends the scan where
// the file now ends instead of faulting, and the memory used stays one block at any board size.
#include "door/caller_record.h"

#include "common/data_files.h"
#include "door/seen_tags.h"
#include "doorrt/config/door_info.h"
#include "platform/start/exit_chain.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

// About 1 MB per read: few system calls, and a block that stays in the processor's caches.
constexpr int64_t RecordsPerBlock = 2048;

// The number of the first record in [first, end) whose name is the key, or -1; found holds its
// bytes. Only the name of each record is looked at.
int64_t FindName(const platform::TypedFile& user_file, std::string_view name_key, int64_t first,
                 int64_t end, std::array<uint8_t, UserRecordSize>& found) {
    std::vector<uint8_t> block(
        size_t(std::min(RecordsPerBlock, std::max<int64_t>(end - first, 1))) * UserRecordSize);
    for (int64_t start = first; start < end;) {
        const size_t wanted =
            size_t(std::min<int64_t>(end - start, RecordsPerBlock)) * UserRecordSize;
        const int64_t got = user_file.ReadAvailable(start, std::span(block.data(), wanted));
        for (int64_t i = 0; i < got; ++i) {
            const std::span<const uint8_t, UserRecordSize> record(
                block.data() + size_t(i) * UserRecordSize, UserRecordSize);
            if (UserRecordName(record) == name_key) {
                std::ranges::copy(record, found.begin());
                return start + i;
            }
        }
        if (got == 0) break;  // the file ends sooner now than it did when counted
        start += got;
    }
    return -1;
}

// The call whose tags the end of the program still has to write back, if any.
platform::TypedFile* PendingUserFile = nullptr;
const CallerRecord* PendingCaller = nullptr;

void WritePendingCallerBack() {
    if (PendingCaller) WriteCallerBack(*PendingUserFile, *PendingCaller);
}

CallerRecord Found(int64_t number, const std::array<uint8_t, UserRecordSize>& bytes) {
    CallerRecord caller;
    caller.User = DecodeUserRecord(bytes);
    caller.RecordNumber = number;
    caller.AtLookup = caller.User;
    return caller;
}

// Under the exclusive lock: the caller's record from looked_through on, or a new one appended.
int64_t FindOrAppendLocked(platform::TypedFile& user_file, std::string_view name_key,
                           int64_t looked_through, std::array<uint8_t, UserRecordSize>& bytes) {
    const int64_t record_count = user_file.Count();
    int64_t number = FindName(user_file, name_key, looked_through, record_count, bytes);
    if (number < 0) {
        bytes = EncodeUserRecord(NewUserRecord(name_key));
        number = user_file.Append(bytes);
        user_file.Flush();
    }
    return number;
}

}  // namespace

CallerRecord FindOrAppendCaller(platform::TypedFile& user_file, std::string_view name_key) {
    user_file.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::OpenOrCreate);
    std::array<uint8_t, UserRecordSize> bytes;
    user_file.LockShared();
    int64_t looked_through = user_file.Count();
    int64_t number = FindName(user_file, name_key, 0, looked_through, bytes);
    user_file.Unlock();
    if (number >= 0) return Found(number, bytes);

    // A file replaced whole meanwhile (the manager's reset of every caller) is looked through
    // again from its start.
    if (!user_file.LockExclusive()) looked_through = 0;
    number =
        FindOrAppendLocked(user_file, name_key, std::min(looked_through, user_file.Count()), bytes);
    user_file.Unlock();
    return Found(number, bytes);
}

void WriteCallerBackAtEveryEnd(platform::TypedFile& user_file, const CallerRecord& caller) {
    PendingUserFile = &user_file;
    PendingCaller = &caller;
    platform::InstallExitProcedure(WritePendingCallerBack);
}

void WriteCallerBack(platform::TypedFile& user_file, const CallerRecord& caller) {
    // Forgotten first: a stop inside the write-back does not start it again from the exit chain.
    PendingUserFile = nullptr;
    PendingCaller = nullptr;
    if (!user_file.IsOpen()) return;
    std::array<uint8_t, UserRecordSize> bytes;
    int64_t number = caller.RecordNumber;
    // The file may have been replaced during the call (a reset of every caller, a backup put
    // back) or cut short: the caller's record is then wherever the name is now, or made anew.
    // In the same file the record stays the caller's even when the sysop renamed it meanwhile.
    const bool same_file = user_file.LockExclusive();
    const bool record_there =
        number < user_file.Count() && user_file.ReadAvailable(number, bytes) == 1;
    if (!same_file || !record_there) {
        const std::string name_key(UserRecordName(EncodeUserRecord(caller.AtLookup)));
        number = FindOrAppendLocked(user_file, name_key, 0, bytes);
    }
    UserRecord on_disk = DecodeUserRecord(bytes);
    // The walk fills the first free slot each time, so the slots that changed hold this call's
    // tags in the order they were recorded.
    for (size_t slot = 0; slot < SeenTagSlots; ++slot)
        if (caller.User.SeenTags[slot] != caller.AtLookup.SeenTags[slot])
            RecordTag(on_disk, caller.User.SeenTags[slot]);
    user_file.Write(number, EncodeUserRecord(on_disk));
    user_file.Flush();
    user_file.Unlock();
    user_file.Close();
}

std::string CallerNameKey() { return DoorInfo.FirstName + " " + DoorInfo.LastName; }
