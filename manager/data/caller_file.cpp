// The user editor's caller file and working record; see caller_file.h. Door runs lock
// KIVOTA.USR around each lookup, append and write-back; the writes here take the same lock,
// which the close releases.
#include "manager/data/caller_file.h"

#include "manager/data/record_io.h"

#include "common/data_files.h"
#include "platform/dos/text_file.h"

#include <algorithm>
#include <span>
#include <vector>

void OpenCallerFile() {
    Session().CallerFile.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
}

void ReadWorkingCaller(int64_t position) {
    Session().WorkingCaller = ReadUser(Session().CallerFile, position);
}

void ChangeWorkingCaller(int64_t position, const std::function<void(UserRecord&)>& change) {
    Session().CallerFile.LockExclusive();
    ReadWorkingCaller(position);
    change(Session().WorkingCaller);
    WriteUser(Session().CallerFile, position, Session().WorkingCaller);
    ReopenCallerFile();
}

void ReopenCallerFile() {
    Session().CallerFile.Close();
    OpenCallerFile();
}

void ChangeEveryCaller(int64_t changed_count, const std::function<void(UserRecord&)>& change) {
    platform::TypedFile users(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
    users.LockExclusive();
    std::vector<uint8_t> bytes(size_t(users.SizeInBytes()));
    users.Read(0, bytes);
    const int64_t changed = std::min(changed_count, users.Count());
    for (int64_t position = 0; position < changed; ++position) {
        const std::span<uint8_t, UserRecordSize> record(bytes.data() + size_t(position) * UserRecordSize,
                                                        UserRecordSize);
        UserRecord user = DecodeUserRecord(record);
        change(user);
        std::ranges::copy(EncodeUserRecord(user), record.begin());
    }
    platform::ReplacementFile replacement(UserFileName);
    replacement.Write(bytes);
    replacement.Commit();
    // Closed only now: door runs waiting for the lock find the new file under the name.
    users.Close();
}
