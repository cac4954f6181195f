// The caller's record in KIVOTA.USR, found by name at the start of the walk and written back at
// its end. Several door nodes share the file: every lookup-and-append and every write-back holds
// an exclusive lock on it, so two new callers at the same moment each get a record of their own,
// and a record goes to disk in one write.
#pragma once

#include "common/records.h"
#include "platform/typed_file.h"

#include <cstdint>
#include <string>
#include <string_view>

struct CallerRecord {
    UserRecord User;
    int64_t RecordNumber = 0;
};

// FirstName, one blank, LastName: "FIRST " for a caller with no last name.
std::string CallerNameKey();

// Opens KIVOTA.USR (creating it when missing) and returns the first record whose name equals
// the key exactly, or a new record with every slot empty appended at the end. The file stays
// open for WriteCallerBack.
CallerRecord FindOrAppendCaller(platform::TypedFile& user_file, std::string_view name_key);
// Writes the record back at its number and closes the file.
void WriteCallerBack(platform::TypedFile& user_file, const CallerRecord& caller);
