// The PC's text colours as the CRT unit names them: sixteen foregrounds, the first eight of
// which are also the backgrounds, and Blink, added to a foreground, for text that blinks. An
// attribute byte holds the foreground in bits 0-3, the background in bits 4-6 and blink in 7.
#pragma once

#include <cstdint>

namespace platform::pc_color {

constexpr uint8_t Black = 0;
constexpr uint8_t Blue = 1;
constexpr uint8_t Green = 2;
constexpr uint8_t Cyan = 3;
constexpr uint8_t Red = 4;
constexpr uint8_t Magenta = 5;
constexpr uint8_t Brown = 6;
constexpr uint8_t LightGray = 7;
constexpr uint8_t DarkGray = 8;
constexpr uint8_t LightBlue = 9;
constexpr uint8_t LightGreen = 10;
constexpr uint8_t LightCyan = 11;
constexpr uint8_t LightRed = 12;
constexpr uint8_t LightMagenta = 13;
constexpr uint8_t Yellow = 14;
constexpr uint8_t White = 15;
constexpr uint8_t Blink = 128;

constexpr uint8_t Attribute(uint8_t foreground, uint8_t background) {
    return uint8_t(background << 4 | foreground);
}

// ANSI numbers the eight dark colours with red = 1, green = 2, blue = 4 (SGR 30 + the number);
// the PC has blue = 1, green = 2, red = 4. The bright half keeps the number of its dark colour.
constexpr uint8_t AnsiColorNumber(uint8_t color) {
    constexpr uint8_t InAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return InAnsiOrder[color & 7];
}

}  // namespace platform::pc_color
