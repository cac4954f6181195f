// How a door run ended, for the call log. Each of the runtime's stop paths notes its reason
// just before it halts (every end goes through the exit chain, where the log reads it back); a
// run that notes nothing ended normally, unless the halt itself says otherwise: the stop on an
// I/O error with its message, a signal, or an exit code other than 0.
#pragma once

#include "doorrt/config/door_info.h"

#include <string>
#include <string_view>

// The reason and its message are kept with the call (DoorInfo.Run.EndReason and EndMessage).
void NoteCallEnd(CallEndReason reason, std::string_view message = {});

// The end as the call log writes it: "normal", "carrier dropped", "time limit", "idle limit",
// "error: " and the message, "no caller connected", "signal SIGTERM", "exit code 3".
std::string CallEndText();

// Back to no reason noted (a new run in the same process, as the tests make).
void ForgetCallEnd();
