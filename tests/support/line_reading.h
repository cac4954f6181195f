// What a host line delivers to the program, for line tests: waits in poll() on the line's
// descriptor until at least the given number of bytes has arrived (the peer's bytes may still be
// on their way, through a pseudo-terminal a moment after they were written), the line hangs up,
// or ten seconds pass.
#pragma once

#include "platform/lines/host_line.h"

#include <poll.h>
#include <string>
#include <vector>

inline std::string ReadArrived(platform::HostLine& line, size_t at_least = 1) {
    std::vector<uint8_t> got;
    pollfd readable{line.Descriptor(), POLLIN, 0};
    while (line.Read(got) != platform::LineStatus::HungUp && got.size() < at_least &&
           poll(&readable, 1, 10000) > 0) {
    }
    return std::string(got.begin(), got.end());
}
