#include "doorrt/supervision/idle_limit.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/clock_ms.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_output.h"
#include "doorrt/supervision/call_end.h"
#include "platform/screen/control_characters.h"
#include "platform/start/exit_chain.h"

#include <algorithm>

using namespace platform::control;

namespace {

constexpr int64_t MsPerMinute = 60 * 1000;
constexpr int NoStepDueMs = 60 * 1000;

bool Watching() { return DoorInfo.IdleLimit > 0 && DoorInfo.Run.LinkOpened; }

int64_t LimitMs() { return int64_t(DoorInfo.IdleLimit) * MsPerMinute; }

int64_t WarningMs() { return LimitMs() - MsPerMinute; }

bool WarningDue(bool warned) { return !warned && DoorInfo.IdleLimit > 1; }

// The notice comes after whatever the caller was left with (a prompt that awaits a key), so it
// begins a line of its own. It is not paged, so no key wait (with its own idle watch) runs
// inside the stop.
[[noreturn]] void EndIdleCall() {
    DoorWrite("\r\n");
    DoorWriteUnpagedLn("(*** Idle limit reached ***)");
    DoorWriteUnpagedLn();
    NoteCallEnd(CallEndReason::IdleLimit);
    platform::Halt(0);
}

}  // namespace

IdleWatch::IdleWatch() : IdleWatch(NowMs()) {}

IdleWatch::IdleWatch(int64_t start_ms) : m_last_pass_ms(start_ms) {}

void IdleWatch::Restart() { Restart(NowMs()); }

void IdleWatch::Restart(int64_t now_ms) {
    m_last_pass_ms = now_ms;
    m_idle_ms = 0;
    m_warned = false;
}

void IdleWatch::Pass() { Pass(NowMs()); }

void IdleWatch::Pass(int64_t now_ms) {
    m_idle_ms += now_ms - m_last_pass_ms;
    m_last_pass_ms = now_ms;
    if (!Watching()) return;
    const int64_t idle_ms = m_idle_ms;
    if (idle_ms >= LimitMs()) EndIdleCall();
    if (WarningDue(m_warned) && idle_ms >= WarningMs()) {
        LinkSendChar(Bell);
        LinkPushOutput();
        m_warned = true;
    }
}

int IdleWatch::WaitLimitMs() const {
    if (!Watching()) return NoStepDueMs;
    const int64_t idle_ms = m_idle_ms + MsSince(m_last_pass_ms);
    const int64_t next_ms = WarningDue(m_warned) && idle_ms < WarningMs() ? WarningMs() : LimitMs();
    return int(std::clamp<int64_t>(next_ms - idle_ms, 1, NoStepDueMs));
}
