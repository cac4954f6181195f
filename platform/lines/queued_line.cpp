#include "platform/lines/queued_line.h"

#include "platform/start/exit_chain.h"

#include <utility>

namespace platform {
namespace {

constexpr size_t QueueLimitBytes = 64 * 1024;

}  // namespace

// The carrier as last seen: no line is asked for it per byte.
LineStatus QueuedLine::Write(std::span<const uint8_t> bytes) {
    if (!Line().HasCarrier()) return LineStatus::HungUp;
    m_queue.insert(m_queue.end(), bytes.begin(), bytes.end());
    if (m_queue.size() >= QueueLimitBytes) Push();
    return LineStatus::Data;
}

// The rate applies to what is sent after it, so what was queued before goes out first.
void QueuedLine::SetRate(int bits_per_second) {
    Push();
    Line().SetRate(bits_per_second);
}

void QueuedLine::Drain() {
    Push();
    Line().Drain();
}

// A write that waits for the caller runs the program's watch, which may queue more (a notice,
// a bell) and push again: those bytes go out after the ones on their way, by the push that is
// already under way, never from inside it. A stop inside that write (the watch ends the call)
// never returns to the push under way, so the end's own output is written from inside it.
void QueuedLine::Push() {
    if (m_pushing && !Halting()) return;
    m_pushing = true;
    struct Done {
        bool& pushing;
        ~Done() { pushing = false; }
    } done{m_pushing};
    while (!m_queue.empty()) {
        const std::vector<uint8_t> sending = std::exchange(m_queue, {});
        // Once the caller has gone the bytes have nowhere to go.
        Line().Write(sending);
    }
}

}  // namespace platform
