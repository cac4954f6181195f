// Bytes built by hand from the format: value = 1.m x 2^(byte3 - 129), sign in bit 7 of byte 2.
#include "doorrt/drop_files/mbf_single.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(MbfSingle, DecodesHandBuiltBytes) {
    const struct {
        std::array<uint8_t, 4> bytes;
        double value;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x81}, 1.0},     // 1.0 x 2^0
        {{0x00, 0x00, 0x80, 0x82}, -2.0},    // sign set, 1.0 x 2^1
        {{0x00, 0x00, 0x61, 0x8C}, 3600.0},  // 1.7578125 x 2^11
        {{0x00, 0x80, 0x35, 0x87}, 90.75},   // 1.41796875 x 2^6
        {{0x00, 0x00, 0x40, 0x80}, 0.75},    // 1.5 x 2^-1
        {{0xFF, 0xFF, 0xFF, 0x00}, 0.0},     // exponent 0 is zero whatever the rest holds
        {{0xFF, 0xFF, 0x7F, 0x81}, 2.0 - 1.0 / (1 << 23)},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DecodeMbfSingle(c.bytes), c.value) << c.value;
}

}  // namespace
