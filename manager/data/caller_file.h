// KIVOTA.USR as the user editor holds it: open for the whole screen, with one working record
// that the user editor and its global tag tools share. A change is made to the record as it is
// on disk at that moment, read again under the lock, so the marks that a door run wrote back
// since the screen was drawn are kept; then the file is closed and opened again, so the change
// is on disk before the sysop goes on and a door run that starts meanwhile reads it.
#pragma once

#include "common/records.h"
#include "manager/data/working_state.h"

#include <cstdint>
#include <functional>

// The file is the session's CallerFile, the record its WorkingCaller.
void OpenCallerFile();
void ReadWorkingCaller(int64_t position);
// The change is applied to the record at position as it is now; WorkingCaller becomes the
// record written.
void ChangeWorkingCaller(int64_t position, const std::function<void(UserRecord&)>& change);
void ReopenCallerFile();
