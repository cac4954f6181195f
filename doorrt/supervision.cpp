/*
 * Handles the sysop's keys and refreshes the status line about once a second during a call.
 * WatchWhileCallerBlocks does both in one pass, using TakeSysopKey for the keys and a
 * StatusCounter for the pace.
 */
#include "doorrt/supervision.h"

#include "doorrt/clock_ms.h"
#include "doorrt/door_info.h"
#include "doorrt/hot_keys.h"
#include "doorrt/status_line.h"
#include "platform/pc_keys.h"

#include <algorithm>

namespace {

constexpr int16_t ArrowMinutes = 2;
constexpr int64_t StatusUpdateMs = 1000;

}  // namespace

// Answers 0 for a key it has used up and the unchanged scan code for one it has not. A hot key is
// looked up before the arrows.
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

void WatchWhileCallerBlocks() {
    // Static, so the time of the last update survives from one call to the next.
    static StatusCounter status;
    status.Pass();
    while (platform::KeyPressed()) {
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character == 0) TakeSysopKey(key.scan);
    }
}

void StatusCounter::Pass() {
    if (m_last_update_ms && MsSince(*m_last_update_ms) < StatusUpdateMs)
        return;
    m_last_update_ms = NowMsOfDay();
    if (DoorInfo.StatusLine)
        UpdateStatusLine();
}

int StatusCounter::WaitLimitMs() const {
    if (!m_last_update_ms)
        return int(StatusUpdateMs);
    // With 400 ms gone since the update this gives 600; once the update is overdue it gives 1,
    // never 0 or less.
    return int(std::max<int64_t>(StatusUpdateMs - MsSince(*m_last_update_ms), 1));
}
