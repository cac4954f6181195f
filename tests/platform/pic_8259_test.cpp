/*
 * Drives the interrupt controller through its ports 0x20 and 0x21; Request raises a line, and
 * Acknowledge returns the number of the line to serve or -1.
 */
#include "platform/chips/pic_8259.h"

#include <gtest/gtest.h>

using platform::Pic8259;

TEST(Pic8259, MaskedRequestWaitsUntilUnmasked) {
    Pic8259 pic;
    pic.WriteRegister(0x21, 0xFF);
    pic.Request(4);
    EXPECT_EQ(pic.Acknowledge(), -1);
    // A set bit masks its line: 0xEF opens IRQ 4 alone, and the request made earlier is still
    // pending.
    pic.WriteRegister(0x21, uint8_t(~(1u << 4)));
    EXPECT_EQ(pic.ReadRegister(0x21), 0xEF);
    EXPECT_EQ(pic.Acknowledge(), 4);
    EXPECT_EQ(pic.Acknowledge(), -1) << "taken once per edge";
}

TEST(Pic8259, InServiceInterruptHoldsBackLessUrgentOnesUntilEoi) {
    Pic8259 pic;
    pic.WriteRegister(0x21, 0x00);
    pic.Request(3);
    pic.Request(4);
    EXPECT_EQ(pic.Acknowledge(), 3);  // IRQ 3 outranks IRQ 4
    EXPECT_EQ(pic.Acknowledge(), -1);
    pic.WriteRegister(0x20, 0x20);  // non-specific end of interrupt
    EXPECT_EQ(pic.InService(), 0);
    EXPECT_EQ(pic.Acknowledge(), 4);
    // 0x64 is the specific command 0x60 plus line number 4.
    pic.WriteRegister(0x20, 0x64);  // specific end of interrupt for IRQ 4
    EXPECT_EQ(pic.InService(), 0);
}

TEST(Pic8259, BootMaskKeepsSerialLinesMasked) {
    Pic8259 pic;
    EXPECT_TRUE(pic.Mask() & (1u << 3));
    EXPECT_TRUE(pic.Mask() & (1u << 4));
}
