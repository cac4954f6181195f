#include "platform/chips/uart_8250.h"

#include "platform/lines/fd_line.h"
#include "support/descriptor_wait.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

using platform::Uart8250;

namespace {

class Uart8250Test : public ::testing::Test {
protected:
    Uart8250Test() { pic.WriteRegister(0x21, 0x00); }

    // Waits until the caller's bytes have reached the program's socket.
    void PollUntilDataReady() {
        const bool ready = WaitOnDescriptor(program_end, [this] {
            uart.PollLine();
            return (uart.ReadRegister(Uart8250::Lsr) & Uart8250::LsrDataReady) != 0;
        });
        if (!ready) FAIL() << "no data";
    }

    SocketPair pair;
    int program_end = pair.TakeProgramEnd();
    platform::FdLine line{program_end, program_end, true};
    platform::Pic8259 pic;
    // Members are built in the order declared, so line and pic must stay above uart, and pair
    // above program_end.
    Uart8250 uart{line, pic, 4};
};

TEST_F(Uart8250Test, DivisorLatchSharesTheDataAndIerPorts) {
    // 0x83 sets the divisor latch bit (0x80); writing 0x03 later clears it and gives the two ports
    // back to data and IER.
    uart.WriteRegister(Uart8250::Lcr, 0x83);
    uart.WriteRegister(Uart8250::Dll, 0x30);
    uart.WriteRegister(Uart8250::Dlm, 0x01);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Dll), 0x30);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Dlm), 0x01);
    uart.WriteRegister(Uart8250::Lcr, 0x03);
    EXPECT_EQ(uart.Divisor(), 0x0130);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Ier), 0x00) << "IER is untouched by the divisor";
    uart.WriteRegister(Uart8250::Thr, 'A');
    EXPECT_EQ(uart.Divisor(), 0x0130);
}

TEST_F(Uart8250Test, IirReportsTheMostUrgentEnabledCondition) {
    uart.WriteRegister(Uart8250::Ier, 0x0F);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirTransmitEmpty)
        << "enabling the transmit interrupt with the holding register empty raises it";
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirNoInterrupt)
        << "reading IIR that reported it clears it";

    pair.Send("x");
    PollUntilDataReady();
    uart.WriteRegister(Uart8250::Thr, 'A');  // transmit empty is pending again
    // Received data outranks transmit empty, which stays pending underneath and shows once the
    // byte has been read.
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirReceivedData);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Rbr), 'x');
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirTransmitEmpty);

    pair.CloseCaller();
    uart.PollLine();
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirModemStatus);
    const uint8_t msr = uart.ReadRegister(Uart8250::Msr);
    EXPECT_EQ(msr & Uart8250::MsrDcd, 0);
    // Reading MSR also clears its change bits, which ends the modem status interrupt.
    EXPECT_TRUE(msr & Uart8250::MsrDeltaDcd);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), Uart8250::IirNoInterrupt);
}

TEST_F(Uart8250Test, FifoBitsAreSetInIirOnceFifosAreEnabled) {
    // With FIFOs on, IIR's top two bits read as ones: 0xC0 with 0x01 for no interrupt, then with
    // 0x04 for received data.
    uart.WriteRegister(Uart8250::Fcr, 0xC7);
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), 0xC1);
    uart.WriteRegister(Uart8250::Ier, 0x01);
    pair.Send("q");
    PollUntilDataReady();
    EXPECT_EQ(uart.ReadRegister(Uart8250::Iir), 0xC4);
}

TEST_F(Uart8250Test, InterruptReachesTheControllerOnlyThroughOut2) {
    uart.WriteRegister(Uart8250::Ier, 0x01);
    pair.Send("a");
    PollUntilDataReady();
    EXPECT_EQ(pic.Acknowledge(), -1);
    // 0x0B includes OUT2 (0x08). The byte is already waiting, so opening this gate alone must
    // raise the request.
    uart.WriteRegister(Uart8250::Mcr, 0x0B);
    EXPECT_EQ(pic.Acknowledge(), 4);
}

TEST_F(Uart8250Test, CallerBytesArriveOneAtATimeInOrder) {
    pair.Send("abc");
    PollUntilDataReady();
    std::string got;
    while (uart.ReadRegister(Uart8250::Lsr) & Uart8250::LsrDataReady)
        got += char(uart.ReadRegister(Uart8250::Rbr));
    EXPECT_EQ(got, "abc");
}

TEST_F(Uart8250Test, TransmittedBytesReachTheCaller) {
    for (const char byte : std::string("hi\xFF"))
        uart.WriteRegister(Uart8250::Thr, uint8_t(byte));
    // 0x60 is holding register empty (0x20) plus transmitter empty (0x40).
    EXPECT_EQ(uart.ReadRegister(Uart8250::Lsr) & 0x60, 0x60);
    EXPECT_EQ(pair.Received(1000), "hi\xFF");
}

TEST_F(Uart8250Test, CarrierFollowsTheCaller) {
    EXPECT_TRUE(uart.ReadRegister(Uart8250::Msr) & Uart8250::MsrDcd);
    pair.CloseCaller();
    uart.PollLine();
    EXPECT_FALSE(uart.ReadRegister(Uart8250::Msr) & Uart8250::MsrDcd);
}

}  // namespace
