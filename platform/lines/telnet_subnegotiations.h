// The caller's telnet bytes with every subnegotiation (IAC SB ... IAC SE) taken out before the
// telnet layer parses them. The door negotiates no option that has subnegotiations, so none is
// ever wanted, and this keeps two hostile forms away from the parser: a compression start,
// which would make the parser inflate whatever followed, and a subnegotiation that never ends,
// which would swallow every later key. One longer than LongestSubnegotiationBytes is dropped
// there, and what follows is data again. The state carries over from one call to the next, so a
// subnegotiation split across reads is still removed. No system calls: a pure filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

constexpr size_t LongestSubnegotiationBytes = 256;

class SubnegotiationFilter {
public:
    // Appends the bytes that are not part of a subnegotiation to `rest`.
    void Take(std::span<const uint8_t> bytes, std::vector<uint8_t>& rest);

private:
    enum class State { Data, Command, Inside, InsideCommand };
    State m_state = State::Data;
    size_t m_inside_bytes = 0;
};

}  // namespace platform
