// The clock's monotonic count in milliseconds, for everything the door times: a pause, the
// status update, the idle limit and the call's own length. A daylight-saving change or a clock
// set by hand moves none of them.
#pragma once

#include <cstdint>

// Milliseconds on the clock's monotonic count.
int64_t NowMs();
// The milliseconds since a reading of NowMs.
int64_t MsSince(int64_t start_ms);
// A count NowMs cannot yet have passed, cheaper to read: enough to know a time is still ahead.
int64_t NowCeilingMs();
