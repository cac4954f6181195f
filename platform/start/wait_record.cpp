#include "platform/start/wait_record.h"

#include "platform/start/machine.h"

#include <ctime>
#include <poll.h>

namespace platform {
namespace {

WaitRecordState& Record() { return TheMachine().wait_record; }

// The coarse clock costs no system call and is fine enough for a lifetime of some milliseconds.
int64_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

bool RecordFresh() { return NowMs() - Record().kept_at_ms <= RecordLifetimeMs; }

const WaitRecordState::Seen* SeenEntry(int descriptor) {
    WaitRecordState& record = Record();
    if (record.seen.empty() || !RecordFresh()) return nullptr;
    for (const WaitRecordState::Seen& seen : record.seen)
        if (seen.descriptor == descriptor) return &seen;
    return nullptr;
}

// A look that finds the descriptor ready joins the record, so that the read after it needs no
// look of its own; one that finds it quiet does not, since input may arrive at any moment and
// only a wait says when it has not.
int LookNow(int descriptor, short asked) {
    pollfd entry{descriptor, asked, 0};
    if (poll(&entry, 1, 0) <= 0) return 0;
    WaitRecordState& record = Record();
    if (record.seen.empty() || !RecordFresh()) {
        record.seen.clear();
        record.kept_at_ms = NowMs();
    }
    std::erase_if(record.seen,
                  [descriptor](const auto& seen) { return seen.descriptor == descriptor; });
    record.seen.push_back({descriptor, entry.revents, false});
    return entry.revents;
}

}  // namespace

void BeginWaitRecord() {
    WaitRecordState& record = Record();
    ++record.wait_number;
    record.seen.clear();
}

void KeepWaitRecord(std::span<const pollfd> set) {
    WaitRecordState& record = Record();
    record.seen.clear();
    record.kept_at_ms = NowMs();
    for (const pollfd& entry : set)
        if (entry.fd >= 0 && (entry.events & POLLIN))
            record.seen.push_back({entry.fd, entry.revents, true});
}

int LastWaitEvents(int descriptor) {
    const WaitRecordState::Seen* seen = SeenEntry(descriptor);
    return seen ? seen->events : -1;
}

bool InputLook::MayHaveInput() {
    const uint64_t wait_number = Record().wait_number;
    if (m_emptied_at_wait == wait_number && RecordFresh()) return false;
    const int seen = LastWaitEvents(m_descriptor);
    if (seen == 0) return false;
    if (seen > 0 && m_read_at_wait != wait_number) return true;
    return LookNow(m_descriptor, POLLIN) != 0;
}

// A short read counts as emptying only after a wait that saw the descriptor ready: with no wait
// in between, a reader that reads again must see what has arrived since.
void InputLook::Took(size_t got, size_t room) {
    const uint64_t wait_number = Record().wait_number;
    m_read_at_wait = wait_number;
    const WaitRecordState::Seen* seen = SeenEntry(m_descriptor);
    if (got < room && seen && seen->by_wait && seen->events > 0) m_emptied_at_wait = wait_number;
}

int InputLook::Events(short asked) {
    const int seen = LastWaitEvents(m_descriptor);
    return seen >= 0 ? seen : LookNow(m_descriptor, asked);
}

}  // namespace platform
