// The ASCII control characters the programs read and write, one name each: what a key types
// (Enter is CarriageReturn, Esc is Escape) and what moves the cursor or sounds the speaker.
#pragma once

#include <cstdint>

namespace platform::control {

constexpr uint8_t Nul = 0x00;
constexpr uint8_t Bell = 0x07;
constexpr uint8_t Backspace = 0x08;
constexpr uint8_t Tab = 0x09;
constexpr uint8_t LineFeed = 0x0A;
constexpr uint8_t FormFeed = 0x0C;
constexpr uint8_t CarriageReturn = 0x0D;
constexpr uint8_t Escape = 0x1B;
constexpr uint8_t Delete = 0x7F;

// The C0 controls and Delete: the bytes that are no printable ASCII text.
constexpr bool IsControlCharacter(uint8_t byte) { return byte < 0x20 || byte == Delete; }

// Ctrl with a letter (either case) types the letter's place in the alphabet: Ctrl+A is 1.
constexpr uint8_t Ctrl(char letter) { return uint8_t(letter & 0x1F); }

}  // namespace platform::control
