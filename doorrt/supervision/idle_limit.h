// The idle limit (IDLELIMIT n in KIVOTA.CTL): a remote caller who leaves a key wait unanswered
// for n minutes is gone in all but name, and the door ends the call as the time limit does:
// "(*** Idle limit reached ***)" and an empty line to both ends, exit code 0. One minute before,
// the caller hears one bell. A limit of 1 gives no warning: its minute before is the start of
// every wait. With 0, or on a local call, nothing is watched.
#pragma once

#include <cstdint>

// The watch over one key wait, from its start. DoorWaitKey runs Pass on every pass and Restart
// when a key comes, also one the sysop's hot keys took (a chat or a shell is no idle caller).
class IdleWatch {
public:
    IdleWatch();
    // From a clock reading (NowMs) the caller has just taken, so one reading serves a whole pass.
    explicit IdleWatch(int64_t start_ms);
    void Restart();
    void Restart(int64_t now_ms);
    // Beeps the caller once at one minute before the limit; at the limit ends the call.
    void Pass();
    void Pass(int64_t now_ms);
    // The longest the pass that found no key may block before the next step is due.
    int WaitLimitMs() const;

private:
    int64_t m_last_pass_ms;  // the clock's monotonic count, in ms, at the last pass or key
    int64_t m_idle_ms = 0;
    bool m_warned = false;
};
