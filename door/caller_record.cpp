// The lookup compares names where the records lie in the mapped KIVOTA.USR; the caller's record
// is decoded once found.
#include "door/caller_record.h"

#include "common/data_files.h"
#include "door/seen_tags.h"
#include "doorrt/config/door_info.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// The number of the first record in [first, end) whose name is the key, or -1; found holds its
// bytes. The records are scanned where they lie in the page cache: only the name of each is
// read.
int64_t FindName(const platform::TypedFile& user_file, std::string_view name_key, int64_t first, int64_t end,
                 std::array<uint8_t, UserRecordSize>& found) {
    const platform::MappedRecords records(user_file, first, end - first);
    for (int64_t i = 0; i < records.Count(); ++i) {
        const std::span<const uint8_t, UserRecordSize> record(records.Record(i).data(), UserRecordSize);
        if (UserRecordName(record) == name_key) {
            std::ranges::copy(record, found.begin());
            return first + i;
        }
    }
    return -1;
}

CallerRecord Found(int64_t number, const std::array<uint8_t, UserRecordSize>& bytes) {
    CallerRecord caller;
    caller.User = DecodeUserRecord(bytes);
    caller.RecordNumber = number;
    caller.AtLookup = caller.User;
    return caller;
}

}  // namespace

CallerRecord FindOrAppendCaller(platform::TypedFile& user_file, std::string_view name_key) {
    user_file.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::OpenOrCreate);
    std::array<uint8_t, UserRecordSize> bytes;
    user_file.LockShared();
    int64_t looked_through = user_file.Count();
    int64_t number = FindName(user_file, name_key, 0, looked_through, bytes);
    user_file.Unlock();
    if (number >= 0)
        return Found(number, bytes);

    // A file replaced whole meanwhile (the manager's reset of every caller) is looked through
    // again from its start.
    if (!user_file.LockExclusive())
        looked_through = 0;
    const int64_t record_count = user_file.Count();
    number = FindName(user_file, name_key, looked_through, record_count, bytes);
    if (number < 0) {
        // Written at the number of whole records: the tail of a record cut short is overwritten.
        number = record_count;
        bytes = EncodeUserRecord(NewUserRecord(name_key));
        user_file.Write(number, bytes);
        user_file.Flush();
    }
    user_file.Unlock();
    return Found(number, bytes);
}

void WriteCallerBack(platform::TypedFile& user_file, const CallerRecord& caller) {
    user_file.LockExclusive();
    std::array<uint8_t, UserRecordSize> bytes;
    user_file.Read(caller.RecordNumber, bytes);
    UserRecord on_disk = DecodeUserRecord(bytes);
    // The walk fills the first free slot each time, so the slots that changed hold this call's
    // tags in the order they were recorded.
    for (size_t slot = 0; slot < SeenTagSlots; ++slot)
        if (caller.User.SeenTags[slot] != caller.AtLookup.SeenTags[slot])
            RecordTag(on_disk, caller.User.SeenTags[slot]);
    user_file.Write(caller.RecordNumber, EncodeUserRecord(on_disk));
    user_file.Flush();
    user_file.Unlock();
    user_file.Close();
}

std::string CallerNameKey() {
    return DoorInfo.FirstName + " " + DoorInfo.LastName;
}
