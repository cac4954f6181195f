// KIVOTA.USR as the user editor holds it: open for the whole screen, with one working record
// that the user editor and its global tag tools share. Every change goes from the working
// record to its position at once, and the file is then closed and opened again, so the change
// is on disk before the sysop goes on and a door run that starts meanwhile reads it.
#pragma once

#include "common/records.h"
#include "platform/typed_file.h"

#include <cstdint>

extern platform::TypedFile CallerFile;
extern UserRecord WorkingCaller;

void OpenCallerFile();
void ReadWorkingCaller(int64_t position);
void WriteWorkingCaller(int64_t position);
// For the changes to every record: the file is locked against door runs until the reopen.
void LockCallerFile();
void ReopenCallerFile();
