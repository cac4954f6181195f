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
#include <optional>

// The file is the session's CallerFile, the record its WorkingCaller.
void OpenCallerFile();
void ReadWorkingCaller(int64_t position);
// The change is applied to the caller of WorkingCaller (read at position) as its record is now:
// at position while that record still holds the caller's name, else at the first record that
// does in a KIVOTA.USR replaced meanwhile. WorkingCaller becomes the record written; the
// position changed, or none when the caller is no longer in the file (nothing is written).
std::optional<int64_t> ChangeWorkingCaller(int64_t position,
                                           const std::function<void(UserRecord&)>& change);
void ReopenCallerFile();
