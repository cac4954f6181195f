// What the latest wait saw of the descriptors it watched for input, and a reader's use of it:
// a look that could find nothing is skipped. A descriptor the wait saw quiet as it returned has
// nothing for a read until the next wait, which looks again (poll() returns at once for what
// arrived meanwhile), and one seen ready and emptied since by a short read has nothing more
// either. Every pause and wait starts a new record, so what a reader knows never outlives the
// wait it came from, and a record older than RecordLifetimeMs counts for nothing: a loop that
// keeps finding work without waiting (a flood of the caller's keys) still looks at its other
// inputs (the sysop's keys) that often. Where no wait has looked, the reader looks itself (a
// poll() that does not wait). This is what makes a key cost one wait and one read, however
// many times the program asks whether something is there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct pollfd;

namespace platform {

constexpr int RecordLifetimeMs = 20;

// The clocks' side: a wait begins (the record is emptied), and returns having seen `set`.
void BeginWaitRecord();
void KeepWaitRecord(std::span<const pollfd> set);

// The poll() events the latest wait saw on the descriptor as it returned (0: quiet), or -1 when
// it did not watch the descriptor or its record is too old to count.
int LastWaitEvents(int descriptor);

// One reader's look at its descriptor.
class InputLook {
public:
    explicit InputLook(int descriptor) : m_descriptor(descriptor) {}

    // False when a read could find nothing, as far as the latest wait and this reader's reads
    // since tell; true when something is there or nobody knows (a poll() then asks).
    bool MayHaveInput();
    // After a read that took `got` bytes into room for `room`: less than the room emptied it.
    void Took(size_t got, size_t room);
    // The poll() events now: the latest wait's when it watched the descriptor, else a look.
    int Events(short asked);

private:
    int m_descriptor;
    uint64_t m_read_at_wait = 0;     // the wait number of the latest read, 0 for none
    uint64_t m_emptied_at_wait = 0;  // the wait after which a short read emptied it, 0 for none
};

}  // namespace platform
