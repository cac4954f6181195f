// The keys of a PC keyboard (US layout) as INT 16h reports them: which scan code comes with a
// typed character, and the scan codes of the extended keys (character 0). Shared by the headless
// key script and the terminal key decoder, so both give a program the same keys.
#pragma once

#include "platform/keyboard/bios_key.h"

#include <cstdint>
#include <optional>

namespace platform {

namespace scan {
constexpr uint8_t Escape = 0x01;
constexpr uint8_t Backspace = 0x0E;
constexpr uint8_t Tab = 0x0F;
constexpr uint8_t Enter = 0x1C;
constexpr uint8_t F1 = 0x3B;  // F1 to F10 are 0x3B to 0x44
constexpr uint8_t F10 = 0x44;
constexpr uint8_t Home = 0x47;
constexpr uint8_t Up = 0x48;
constexpr uint8_t PageUp = 0x49;
constexpr uint8_t Left = 0x4B;
constexpr uint8_t Right = 0x4D;
constexpr uint8_t End = 0x4F;
constexpr uint8_t Down = 0x50;
constexpr uint8_t PageDown = 0x51;
constexpr uint8_t Insert = 0x52;
constexpr uint8_t Delete = 0x53;
constexpr uint8_t F11 = 0x85;
constexpr uint8_t F12 = 0x86;
}  // namespace scan

// The key that types this character: its own code with the scan code of the key that gives it
// (with Shift or Ctrl where needed). Characters no key gives (0x80 and up, typed on a PC with Alt
// and the numeric pad) come with scan code 0.
BiosKey TypedKey(uint8_t character);

// An extended key: character 0 and its scan code.
constexpr BiosKey ExtendedKey(uint8_t scan_code) { return BiosKey{0, scan_code}; }

// Alt with a letter or a digit (either case): character 0 and that key's scan code.
std::optional<BiosKey> AltKey(uint8_t character);

}  // namespace platform
