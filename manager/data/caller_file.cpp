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
