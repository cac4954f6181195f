// The caller's time: how long the call has lasted since DoorStart noted its start, on the
// clock's monotonic count (a daylight-saving change during the call gives or takes no time),
// and how many whole minutes of the allowed time (with the sysop's adjustment) are left.
#pragma once

#include <cstdint>

struct ElapsedCallTime {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
};

// The whole seconds since DoorInfo.StartMs, as hours, minutes and seconds.
ElapsedCallTime ElapsedTime();
// TimeAllowed + TimeAdjust - the whole minutes used; seconds do not count.
int16_t MinutesLeft();
