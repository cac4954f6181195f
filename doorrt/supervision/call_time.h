// The caller's time: how long the call has lasted since DoorStart noted the clock, and how many
// whole minutes of the allowed time (with the sysop's adjustment) are left.
#pragma once

#include "platform/start/clock.h"

#include <cstdint>

struct ElapsedCallTime {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
};

// The time since StartHour:StartMinute:StartSecond; a clock hour earlier than the start hour
// is taken as the next day, so a call that crosses midnight keeps counting.
ElapsedCallTime ElapsedTime(const platform::TimeOfDay& now);
// TimeAllowed + TimeAdjust - the whole minutes used; seconds do not count.
int16_t MinutesLeft();
