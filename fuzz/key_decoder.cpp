// The key decoder of the local keyboard, fed a terminal's bytes as they arrive: the first byte
// of an input is how many bytes each read brings (1 to 256), the rest is what the terminal
// sent. Whatever the bytes, every answer uses bytes it was given and moves on, the quiet spell
// at the end settles every pending byte, and how the bytes were split makes no difference.
#include "platform/keyboard/key_decoder.h"
#include "platform/keyboard/pc_keys.h"
#include "support/workspace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

const platform::KeyDecoder& Decoder() {
    // Sequences of the kind terminfo adds for a terminal: one the built-in table lacks and one
    // that extends a known sequence.
    static const platform::KeyDecoder decoder = [] {
        platform::KeyDecoder made;
        made.AddSequence("\x1b[25~", {0, platform::scan::F1});
        made.AddSequence("\x1b[1;2P", {0, platform::scan::F1 + 1});
        return made;
    }();
    return decoder;
}

// Decodes what is pending as the keyboard does; with more_may_follow false nothing may stay.
void DecodePending(std::vector<uint8_t>& pending, bool more_may_follow,
                   std::vector<uint16_t>& keys) {
    while (!pending.empty()) {
        const platform::DecodedKey decoded = Decoder().DecodeKey(pending, more_may_follow);
        if (decoded.status == platform::DecodedKey::NeedMore) {
            Expect(more_may_follow, "bytes stay pending after the quiet spell");
            return;
        }
        Expect(decoded.used >= 1 && decoded.used <= pending.size(),
               "a key uses bytes it was given");
        if (decoded.status == platform::DecodedKey::Key) keys.push_back(decoded.key.Code());
        pending.erase(pending.begin(), pending.begin() + ptrdiff_t(decoded.used));
    }
}

std::vector<uint16_t> DecodeInReads(std::span<const uint8_t> bytes, size_t bytes_per_read) {
    std::vector<uint16_t> keys;
    std::vector<uint8_t> pending;
    while (!bytes.empty()) {
        const size_t count = std::min(bytes_per_read, bytes.size());
        pending.insert(pending.end(), bytes.begin(), bytes.begin() + count);
        bytes = bytes.subspan(count);
        DecodePending(pending, true, keys);
    }
    DecodePending(pending, false, keys);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t bytes_per_read = size_t(data[0]) + 1;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    Expect(DecodeInReads(bytes, bytes_per_read) == DecodeInReads(bytes, bytes.size() + 1),
           "the keys do not depend on how the bytes were split");
    return 0;
}
