// The user editor's caller file and working record; see caller_file.h. Door runs lock
// KIVOTA.USR around each lookup, append and write-back; the writes here take the same lock,
// which the close releases.
#include "manager/data/caller_file.h"

#include "manager/data/record_io.h"

#include "common/data_files.h"
#include "platform/dos/record_pass.h"
#include "platform/dos/text_file.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

void OpenCallerFile() {
    Session().CallerFile.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
}

void ReadWorkingCaller(int64_t position) {
    Session().WorkingCaller = ReadUser(Session().CallerFile, position);
}

std::optional<int64_t> ChangeWorkingCaller(int64_t position,
                                           const std::function<void(UserRecord&)>& change) {
    const std::string name(Session().WorkingCaller.Name.Text());
    platform::TypedFile& users = Session().CallerFile;
    users.LockExclusive();
    // A KIVOTA.USR written aside since the record was read (a purge, a global change) may hold
    // another caller at that position: the change follows the caller, by name.
    const auto is_the_caller = [&](int64_t, std::span<const uint8_t> bytes) {
        return DecodeUserRecord(bytes.first<UserRecordSize>()).Name.Text() == name;
    };
    std::optional<int64_t> found;
    if (users.IsOpen() && position < users.Count() && ReadUser(users, position).Name.Text() == name)
        found = position;
    else if (users.IsOpen())
        found = platform::FindRecord(users, is_the_caller);
    if (found) {
        ReadWorkingCaller(*found);
        change(Session().WorkingCaller);
        WriteUser(users, *found, Session().WorkingCaller);
    }
    ReopenCallerFile();
    return found;
}

void ReopenCallerFile() {
    Session().CallerFile.Close();
    OpenCallerFile();
}
