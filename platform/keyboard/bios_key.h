// A key as the PC's BIOS hands it over (INT 16h): the one key type of the keyboard, its decoders
// and the console's key calls.
#pragma once

#include <cstdint>

namespace platform {

// A BIOS key: character code, 0 for function and cursor keys, and the PC scan code.
struct BiosKey {
    uint8_t character = 0;
    uint8_t scan = 0;
    uint16_t Code() const { return uint16_t(scan << 8 | character); }
    bool operator==(const BiosKey&) const = default;
};

}  // namespace platform
