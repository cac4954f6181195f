/*
 * Times waits by the clock's time of day.
 */
#include "doorrt/input/clock_ms.h"

#include "platform/start/clock.h"

namespace {

constexpr int64_t MsPerDay = 24 * 60 * 60 * 1000;

}  // namespace

int64_t NowMsOfDay() {
    const platform::TimeOfDay now = platform::TheClock().Now();
    return ((int64_t(now.hour) * 60 + now.minute) * 60 + now.second) * 1000 + now.hundredths * 10;
}

// Adding a day before the remainder keeps the result positive past midnight: 23:59:59 to 00:00:01
// gives 2000.
int64_t MsSince(int64_t start_ms) { return (NowMsOfDay() - start_ms + MsPerDay) % MsPerDay; }
