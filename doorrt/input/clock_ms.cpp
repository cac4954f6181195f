#include "doorrt/input/clock_ms.h"

#include "platform/start/clock.h"

int64_t NowMs() { return platform::TheClock().MonotonicMs(); }

int64_t NowCeilingMs() { return platform::TheClock().MonotonicCeilingMs(); }

int64_t MsSince(int64_t start_ms) { return NowMs() - start_ms; }
