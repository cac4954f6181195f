#include "platform/queued_line.h"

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

void QueuedLine::Push() {
    if (m_queue.empty()) return;
    // Once the caller has gone the bytes have nowhere to go.
    Line().Write(m_queue);
    m_queue.clear();
}

}  // namespace platform
