#include "door/caller_record.h"

#include "common/data_files.h"
#include "doorrt/door_info.h"

#include <array>

CallerRecord FindOrAppendCaller(platform::TypedFile& user_file, std::string_view name_key) {
    user_file.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::OpenOrCreate);
    user_file.LockExclusive();
    CallerRecord caller;
    const int64_t record_count = user_file.Count();
    std::array<uint8_t, UserRecordSize> bytes;
    for (int64_t number = 0; number < record_count; ++number) {
        user_file.Read(number, bytes);
        caller.User = DecodeUserRecord(bytes);
        if (caller.User.Name.Text() == name_key) {
            caller.RecordNumber = number;
            user_file.Unlock();
            return caller;
        }
    }
    // Written at the number of whole records: the tail of a record cut short is overwritten.
    caller.User = NewUserRecord(name_key);
    caller.RecordNumber = record_count;
    user_file.Write(caller.RecordNumber, EncodeUserRecord(caller.User));
    user_file.Flush();
    user_file.Unlock();
    return caller;
}

void WriteCallerBack(platform::TypedFile& user_file, const CallerRecord& caller) {
    user_file.LockExclusive();
    user_file.Write(caller.RecordNumber, EncodeUserRecord(caller.User));
    user_file.Flush();
    user_file.Unlock();
    user_file.Close();
}

std::string CallerNameKey() {
    return DoorInfo.FirstName + " " + DoorInfo.LastName;
}
