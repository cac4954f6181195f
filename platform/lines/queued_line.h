// A COM port's output queue in front of its host line. Like a real FOSSIL or a UART on a slow
// line, the port accepts bytes faster than a system call per byte would allow: they collect
// here and go to the host line in one write when the program pushes them (whenever the program
// waits, flushes or ends, and before the door looks for a key or the carrier).
#pragma once

#include "platform/lines/line_filter.h"

namespace platform {

class QueuedLine : public LineFilter {
public:
    using LineFilter::LineFilter;

    // Queues the bytes; a long run of output goes out before the queue grows without bound.
    LineStatus Write(std::span<const uint8_t> bytes) override;
    void SetRate(int bits_per_second) override;
    void Drain() override;

    // Writes what is queued in one call.
    void Push();
    bool Queued() const { return !m_queue.empty(); }

private:
    std::vector<uint8_t> m_queue;
    bool m_pushing = false;
};

}  // namespace platform
