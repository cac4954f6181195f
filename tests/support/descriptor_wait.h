// Waits for a condition that turns true once bytes reach a descriptor (a line's bytes ready at
// the emulated port, say): checks it, and between checks blocks in poll() on the descriptor until
// it is readable or the time is up. A descriptor that is not readable when poll() returns (hung
// up, or the time is up) ends the wait with one last check, since nothing more will arrive.
// Like every wait of the program's own, each one starts a new wait record, so that the lines
// look again at what a wait the program made before had seen quiet.
#pragma once

#include "platform/start/wait_record.h"

#include <chrono>
#include <poll.h>

template <typename Condition>
bool WaitOnDescriptor(int descriptor, Condition condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(1)) {
    using std::chrono::steady_clock;
    const steady_clock::time_point deadline = steady_clock::now() + limit;
    pollfd readable{descriptor, POLLIN, 0};
    while (!condition()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now())
                .count();
        const int ready = left > 0 ? poll(&readable, 1, int(left)) : 0;
        platform::BeginWaitRecord();
        if (ready <= 0 || !(readable.revents & POLLIN)) return condition();
    }
    return true;
}
