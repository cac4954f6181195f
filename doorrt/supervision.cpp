#include "doorrt/supervision.h"

#include "doorrt/door_info.h"
#include "doorrt/hot_keys.h"
#include "doorrt/status_line.h"
#include "platform/clock.h"
#include "platform/pc_keys.h"

#include <algorithm>

namespace {

constexpr int16_t ArrowMinutes = 2;
constexpr int64_t StatusUpdateMs = 1000;
constexpr int64_t MsPerDay = 24 * 60 * 60 * 1000;

int64_t MsOfDay(const platform::TimeOfDay& time) {
    return ((int64_t(time.hour) * 60 + time.minute) * 60 + time.second) * 1000 + time.hundredths * 10;
}

// The clock is a time of day: a wait across midnight starts again from 0. A clock set back
// counts as a whole day gone, which only brings the next update forward.
int64_t MsSince(int64_t start_ms) {
    return (MsOfDay(platform::TheClock().Now()) - start_ms + MsPerDay) % MsPerDay;
}

}  // namespace

uint8_t TakeSysopKey(uint8_t scan_code) {
    if (const char letter = LetterOfScanCode(scan_code); letter != 0) {
        if (const HotKeyProcedure procedure = HotKeyOf(letter).Procedure) {
            procedure();
            return 0;
        }
    }
    if (scan_code == platform::scan::Up) {
        DoorInfo.TimeAdjust = int16_t(DoorInfo.TimeAdjust + ArrowMinutes);
        return 0;
    }
    if (scan_code == platform::scan::Down) {
        DoorInfo.TimeAdjust = int16_t(DoorInfo.TimeAdjust - ArrowMinutes);
        return 0;
    }
    return scan_code;
}

void StatusCounter::Pass() {
    if (m_last_update_ms && MsSince(*m_last_update_ms) < StatusUpdateMs)
        return;
    m_last_update_ms = MsOfDay(platform::TheClock().Now());
    if (DoorInfo.StatusLine)
        UpdateStatusLine();
}

int StatusCounter::WaitLimitMs() const {
    if (!m_last_update_ms)
        return int(StatusUpdateMs);
    return int(std::max<int64_t>(StatusUpdateMs - MsSince(*m_last_update_ms), 1));
}
