#include "doorrt/input/door_pause.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/clock_ms.h"
#include "doorrt/link/link.h"
#include "doorrt/link/link_start.h"
#include "platform/start/clock.h"

#include <algorithm>

namespace {

// How long a pause sleeps between two looks at the carrier: a hang-up ends the call well
// within half a second, as it does at a key wait.
constexpr int CarrierCheckMs = 100;

// At most this much is dropped in one step, so that a flood of keys cannot hold the pause past
// its time: the rest goes at the next step.
constexpr int DroppedPerStep = 64 * 1024;

void DropCallerKeys() {
    DoorInfo.Run.HeldCallerByte.reset();
    if (!DoorInfo.Run.LinkOpened) return;
    for (int dropped = 0; dropped < DroppedPerStep && LinkCharReady(); ++dropped)
        LinkReadChar();
}

// The pause in steps of CarrierCheckMs at most; each step starts with the carrier check (and
// the dropping of keys), and so does the end.
void PauseWatchingTheCarrier(int pause_ms, bool drop_caller_keys) {
    const int64_t start_ms = NowMs();
    for (;;) {
        CheckCarrier();
        if (drop_caller_keys) DropCallerKeys();
        const int64_t remaining_ms = pause_ms - MsSince(start_ms);
        if (remaining_ms <= 0) return;
        platform::Delay(int(std::min<int64_t>(remaining_ms, CarrierCheckMs)));
    }
}

}  // namespace

void DoorPause(int pause_ms) { PauseWatchingTheCarrier(pause_ms, false); }

void DoorPauseDroppingCallerKeys(int pause_ms) { PauseWatchingTheCarrier(pause_ms, true); }
