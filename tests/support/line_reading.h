// What a host line delivers to the program, for line tests: reads until something arrives
// (the peer's bytes may still be on their way through the socket) or a second has passed.
#pragma once

#include "platform/host_line.h"

#include <poll.h>
#include <string>
#include <vector>

inline std::string ReadArrived(platform::HostLine& line) {
    std::vector<uint8_t> got;
    for (int attempt = 0; attempt < 200 && line.Read(got) != platform::LineStatus::Data; ++attempt)
        poll(nullptr, 0, 5);
    return std::string(got.begin(), got.end());
}
