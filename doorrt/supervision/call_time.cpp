#include "doorrt/supervision/call_time.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/clock_ms.h"

namespace {

constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t SecondsPerMinute = 60;

}  // namespace

ElapsedCallTime ElapsedTime() {
    const int64_t seconds = MsSince(DoorInfo.StartMs) / 1000;
    return {int32_t(seconds / SecondsPerHour), int32_t(seconds % SecondsPerHour / SecondsPerMinute),
            int32_t(seconds % SecondsPerMinute)};
}

int16_t MinutesLeft() {
    const ElapsedCallTime elapsed = ElapsedTime();
    return int16_t(DoorInfo.TimeAllowed + DoorInfo.Run.TimeAdjust -
                   (elapsed.Hours * 60 + elapsed.Minutes));
}
