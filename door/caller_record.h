// The caller's record in KIVOTA.USR, found by name at the start of the walk and written back at
// its end. Several door nodes share the file, and the manager's user editor changes records in
// it meanwhile. The lookup reads the file under the shared lock, so nodes look up side by side,
// and takes the exclusive lock only to append, after looking through the records that other
// nodes appended in between; two new callers at the same moment each get a record of their own.
// The write-back reads the record again under the exclusive lock and adds only the tags this
// call recorded, so a slot or name that the sysop changed during the call is kept.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <cstdint>
#include <string>
#include <string_view>

struct CallerRecord {
    UserRecord User;  // as the walk goes: the tags of this call recorded in it
    int64_t RecordNumber = 0;
    UserRecord AtLookup;  // as found, to tell the tags of this call from the others
};

// FirstName, one blank, LastName: "FIRST " for a caller with no last name.
std::string CallerNameKey();

// Opens KIVOTA.USR (creating it when missing) and returns the first record whose name equals
// the key exactly, or a new record with every slot empty appended at the end. The file stays
// open for WriteCallerBack.
CallerRecord FindOrAppendCaller(platform::TypedFile& user_file, std::string_view name_key);
// Records in the caller's record as it is on disk now the tags recorded in User since the
// lookup, in the order they were recorded, and closes the file. Done once: a second call, or
// the end of the program after it, writes nothing.
void WriteCallerBack(platform::TypedFile& user_file, const CallerRecord& caller);
// From now on until WriteCallerBack, every other way the call ends (a hang-up, the time or idle
// limit, SIGTERM, SIGHUP, a stop) writes back the tags acknowledged so far as the normal end
// does, before the program exits: a caller is not shown again what was read before the line
// dropped. Both must outlive the call.
void WriteCallerBackAtEveryEnd(platform::TypedFile& user_file, const CallerRecord& caller);
