/*
 * Turns a four-byte BASIC single into a double.
 */
#include "doorrt/drop_files/mbf_single.h"

#include <cmath>

double DecodeMbfSingle(std::span<const uint8_t, 4> bytes) {
    const int exponent = bytes[3];
    if (exponent == 0) return 0.0;
    const uint32_t mantissa = uint32_t(bytes[2] & 0x7F) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
    // Bytes 00 00 70 86 give 1.875 times 2^5, which is 60.
    const double magnitude = std::ldexp(1.0 + std::ldexp(double(mantissa), -23), exponent - 129);
    return (bytes[2] & 0x80) ? -magnitude : magnitude;
}
