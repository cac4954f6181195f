// The Microsoft Binary Format single-precision number that BASIC programs (PCBoard 12 among
// them) write: 4 bytes, byte 3 the exponent with bias 129 for a value 1.m times 2^(e - 129),
// an exponent of 0 meaning zero whatever the other bytes hold; bit 7 of byte 2 the sign; the
// remaining 23 bits (byte 2 bits 0-6, byte 1, byte 0) the mantissa below the implied leading 1.
#pragma once

#include <cstdint>
#include <span>

double DecodeMbfSingle(std::span<const uint8_t, 4> bytes);
