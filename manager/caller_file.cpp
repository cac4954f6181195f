// The user editor's caller file and working record; see caller_file.h. Door runs lock
// KIVOTA.USR around each lookup, append and write-back; the writes here take the same lock,
// which the close releases.
#include "manager/caller_file.h"

#include "manager/record_io.h"

#include "common/data_files.h"

platform::TypedFile CallerFile;
UserRecord WorkingCaller;

void OpenCallerFile() {
    CallerFile.Open(UserFileName, UserRecordSize, platform::TypedFile::Mode::ReadWrite);
}

void ReadWorkingCaller(int64_t position) {
    WorkingCaller = ReadUser(CallerFile, position);
}

void WriteWorkingCaller(int64_t position) {
    LockCallerFile();
    WriteUser(CallerFile, position, WorkingCaller);
    ReopenCallerFile();
}

void LockCallerFile() {
    CallerFile.LockExclusive();
}

void ReopenCallerFile() {
    CallerFile.Close();
    OpenCallerFile();
}
