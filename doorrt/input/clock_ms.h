// The clock's time of day in milliseconds, for the waits of the call supervision that count
// how long they have lasted (the status update, the idle limit).
#pragma once

#include <cstdint>

// Milliseconds since midnight by the clock, to the hundredth of a second it gives.
int64_t NowMsOfDay();
// The milliseconds since a time of day taken with NowMsOfDay. The clock is a time of day: a wait
// across midnight starts again from 0. A clock set back counts as a whole day gone, which only
// brings the next step of a wait forward.
int64_t MsSince(int64_t start_ms);
