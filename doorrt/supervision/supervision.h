// The call supervision that runs in every pass of DoorWaitKey, the door's one key loop, after
// the carrier check of the link: the sysop's hot keys and time keys at the local keyboard, and
// the status line with the time limit.
//
// The time base of the status-update counter is the clock: a pass counts as the milliseconds
// that passed since the pass before it, so the status line is updated on the first pass of
// every wait and then whenever 1000 ms have passed, once a second on every machine. A pass that
// finds no key blocks until a key or a caller byte comes or the next update is due, so an idle
// wait wakes once a second and costs no measurable CPU.
#pragma once

#include "platform/lines/host_line.h"

#include <cstdint>
#include <optional>

// A local extended key (character 0) with its scan code: Alt with a letter that has a hot-key
// procedure runs it, the up and down arrows give or take two minutes. Returns the key the wait
// goes on with: 0 for a key taken here, the scan code for any other key.
uint8_t TakeSysopKey(uint8_t scan_code);

// The watch while the door's output waits for a caller who takes nothing: the sysop's hot keys
// and time keys, the status line and the time limit once a second, and the idle limit, for which
// the time the line takes nothing is idle time. Any other local key typed meanwhile is kept for
// the door's next key read.
void WatchWhileCallerBlocks(platform::BlockedWritePass pass);

// The status-update counter of the key waits and blocked writes: the count runs across them
// (DoorInfo.Run.LastStatusUpdateMs), so a flood of keys, each one a wait of its own, redraws the
// status line no more often than a quiet wait does.
class StatusCounter {
public:
    // Counts the pass; updates the status line (when StatusLine is on) on the call's first pass,
    // whenever 1000 ms have passed since the last update, and on a wait's first pass when what
    // it shows has changed since (its names to redraw, or the time the sysop's arrows moved).
    // An update that finds fewer than one whole minute left tells both ends "(*** Time limit
    // exceeded ***)" and ends the program with exit code 0.
    void Pass();
    // The same with the pass's clock reading (NowMs), taken into now_ms here when there is none
    // yet and the update may be due; true when it updated, after which time may have passed.
    bool Pass(std::optional<int64_t>& now_ms);
    // The longest the pass that found no key may block: until the next update is due.
    int WaitLimitMs() const;

private:
    bool m_passed = false;
};
