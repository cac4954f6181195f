#include "doorrt/supervision/call_time.h"

#include "doorrt/config/door_info.h"

namespace {

constexpr int32_t SecondsPerHour = 3600;
constexpr int32_t SecondsPerMinute = 60;

int32_t SecondsOfDay(int32_t hour, int32_t minute, int32_t second) {
    return hour * SecondsPerHour + minute * SecondsPerMinute + second;
}

}  // namespace

ElapsedCallTime ElapsedTime(const platform::TimeOfDay& now) {
    int32_t hour = now.hour;
    if (hour < DoorInfo.StartHour)
        hour += 24;
    int32_t seconds = SecondsOfDay(hour, now.minute, now.second) -
                      SecondsOfDay(DoorInfo.StartHour, DoorInfo.StartMinute, DoorInfo.StartSecond);
    // A clock set back during the call gives a negative difference: no hours and no minutes
    // then, whatever remains shows as the seconds.
    ElapsedCallTime elapsed;
    elapsed.Hours = seconds >= SecondsPerHour ? seconds / SecondsPerHour : 0;
    seconds -= seconds / SecondsPerHour * SecondsPerHour;
    elapsed.Minutes = seconds >= SecondsPerMinute ? seconds / SecondsPerMinute : 0;
    elapsed.Seconds = seconds - seconds / SecondsPerMinute * SecondsPerMinute;
    return elapsed;
}

int16_t MinutesLeft() {
    const ElapsedCallTime elapsed = ElapsedTime(platform::TheClock().Now());
    return int16_t(DoorInfo.TimeAllowed + DoorInfo.TimeAdjust - (elapsed.Hours * 60 + elapsed.Minutes));
}
