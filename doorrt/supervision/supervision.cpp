#include "doorrt/supervision/supervision.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/clock_ms.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/screen_utilities.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/call_time.h"
#include "doorrt/supervision/hot_keys.h"
#include "doorrt/supervision/idle_limit.h"
#include "doorrt/supervision/status_line.h"
#include "platform/keyboard/console_keyboard.h"
#include "platform/keyboard/pc_keys.h"
#include "platform/start/exit_chain.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int16_t ArrowMinutes = 2;
constexpr int64_t StatusUpdateMs = 1000;

// The supervision of the blocked write under way, from the start of its wait: the time the
// line has taken nothing counts toward the idle limit.
struct BlockedWriteSupervision {
    StatusCounter status;
    IdleWatch idle;
};
std::optional<BlockedWriteSupervision> g_blocked_write;

// The notice follows the time just drawn, in the status row's window and colours; it is not
// paged, so no key wait (and no supervision) runs inside the stop.
[[noreturn]] void EndCallAtTimeLimit() {
    CursorOn();
    DoorWriteUnpagedLn("(*** Time limit exceeded ***)");
    DoorWriteUnpagedLn();
    NoteCallEnd(CallEndReason::TimeLimit);
    platform::Halt(0);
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
        DoorInfo.Run.TimeAdjust = int16_t(DoorInfo.Run.TimeAdjust + ArrowMinutes);
        return 0;
    }
    if (scan_code == platform::scan::Down) {
        DoorInfo.Run.TimeAdjust = int16_t(DoorInfo.Run.TimeAdjust - ArrowMinutes);
        return 0;
    }
    return scan_code;
}

void WatchWhileCallerBlocks(platform::BlockedWritePass pass) {
    if (pass == platform::BlockedWritePass::WaitBegins || !g_blocked_write)
        g_blocked_write.emplace();
    std::vector<platform::BiosKey> left;
    while (platform::KeyPressed()) {
        const platform::BiosKey key = platform::ReadBiosKey();
        if (key.character != 0 || TakeSysopKey(key.scan) != 0)
            left.push_back(key);
        else
            g_blocked_write->idle.Restart();  // a chat or a shell is no idle caller
    }
    platform::PutBackKeys(left);
    g_blocked_write->status.Pass();
    g_blocked_write->idle.Pass();
}

void StatusCounter::Pass() {
    std::optional<int64_t> now_ms = NowMs();
    Pass(now_ms);
}

bool StatusCounter::Pass(std::optional<int64_t>& now_ms) {
    std::optional<int64_t>& last_update_ms = DoorInfo.Run.LastStatusUpdateMs;
    const bool first_pass = !std::exchange(m_passed, true);
    const bool changed =
        DoorInfo.Run.StatusRedraw || DoorInfo.Run.TimeAdjust != DoorInfo.Run.StatusTimeAdjust;
    if (last_update_ms && !(first_pass && changed)) {
        // A flood of keys makes a pass per key: most of them learn from the cheap reading alone
        // that the next update is not yet due.
        if (!now_ms && NowCeilingMs() - *last_update_ms < StatusUpdateMs) return false;
        if (!now_ms) now_ms = NowMs();
        if (*now_ms - *last_update_ms < StatusUpdateMs) return false;
    }
    if (!now_ms) now_ms = NowMs();
    last_update_ms = *now_ms;
    DoorInfo.Run.StatusTimeAdjust = DoorInfo.Run.TimeAdjust;
    if (!DoorInfo.StatusLine) return true;
    const OutputPlace output = DrawStatusLine();
    if (MinutesLeft() < 1) EndCallAtTimeLimit();
    ReturnToOutput(output);
    return true;
}

int StatusCounter::WaitLimitMs() const {
    const std::optional<int64_t>& last_update_ms = DoorInfo.Run.LastStatusUpdateMs;
    if (!last_update_ms) return int(StatusUpdateMs);
    return int(std::max<int64_t>(StatusUpdateMs - MsSince(*last_update_ms), 1));
}
