#include "doorrt/link/uart_driver.h"

#include "doorrt/config/door_info.h"
#include "link_fixture.h"

namespace {

constexpr uint16_t Com2 = 0x2F8;
// COM2 uses IRQ 3, and the PC maps IRQ 0 to 7 onto vectors from 8 up, which gives vector 11.
constexpr int Com2Vector = 3 + 8;

class UartDriverTest : public LinkFixture {
protected:
    UartDriverTest() {
        BindPair(2);
        LinkSelectInternal();
    }
};

// The divisor is 115200 / rate, rounded to the nearest: 31250 gives 3.69 and so 4. Rates below 50,
// 0 included, are treated as 50, giving 2304. Line control 0x03 means 8 data bits, no parity, 1
// stop bit; modem control 0x0B raises DTR, RTS and OUT2, which lets the UART's interrupt through
// on a PC.
TEST_F(UartDriverTest, LineParametersGiveDivisorLcrAndMcr) {
    const struct {
        uint16_t rate;
        uint16_t divisor;
    } cases[] = {{2400, 48}, {57600, 2}, {38400, 3}, {20, 2304}, {50, 2304}, {0, 2304},
                 {9600, 12}, {300, 384}, {14400, 8}, {31250, 4}, {65535, 2}};
    ASSERT_TRUE(LinkOpen(2));
    for (const auto& c : cases) {
        LinkSetBaud(c.rate);
        const platform::Uart8250& uart = platform::ComUart(2);
        EXPECT_EQ(uart.Divisor(), c.divisor) << c.rate;
        EXPECT_EQ(uart.LineControl(), 0x03) << c.rate;
        EXPECT_EQ(uart.ModemControl(), 0x0B) << c.rate;
    }
}

TEST_F(UartDriverTest, OpenRefusesPortsOutsideOneToFourAndAnOpenPort) {
    EXPECT_FALSE(LinkOpen(0));
    EXPECT_FALSE(LinkOpen(5));
    // No port is open here, so sending must simply return and the queries must answer false or 0.
    LinkSendChar('x');
    EXPECT_FALSE(LinkCharReady());
    EXPECT_FALSE(LinkCarrier());
    EXPECT_EQ(LinkReadChar(), 0);
    EXPECT_TRUE(UartOpenPort(2, 2048, 256));
    EXPECT_FALSE(UartOpenPort(2, 2048, 256));
    EXPECT_TRUE(LinkOpen(2)) << "LinkOpen closes every port first";
}

TEST_F(UartDriverTest, ReceiveRingHoldsExactly2048BytesAndDropsThe2049th) {
    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(2400);
    std::string sent;
    for (int i = 0; i < 2049; ++i)
        sent += char('A' + i % 26);
    pair.Send(sent);
    ASSERT_TRUE(WaitCharReady());
    EXPECT_TRUE(UartFlags(2) & ReceiveFull);
    EXPECT_TRUE(UartFlags(2) & ReceiveOverflow);
    EXPECT_EQ(ReadAll(), sent.substr(0, 2048));
    EXPECT_FALSE(UartFlags(2) & ReceiveOverflow) << "cleared by the next take";
    pair.Send("z");
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(ReadAll(), "z");
}

TEST_F(UartDriverTest, ARingOfNoSlotsIsRefused) {
    EXPECT_FALSE(UartOpenPort(2, 0, 256));
    EXPECT_FALSE(UartOpenPort(2, 2048, 0));
    EXPECT_TRUE(UartOpenPort(2, 1, 1)) << "the smallest ring that can hold a byte";
}

// Each UART's interrupt enable register is its own: closing one port gives back the value that
// port had before it was opened, whatever the other ports had.
TEST_F(UartDriverTest, EachPortGetsBackItsOwnInterruptEnableValueAtTheClose) {
    constexpr uint16_t Com1Ier = 0x3F8 + 1, Com2Ier = Com2 + 1;
    platform::PortOut(Com1Ier, 0x05);
    platform::PortOut(Com2Ier, 0x02);
    ASSERT_TRUE(UartOpenPort(1, 2048, 256));
    ASSERT_TRUE(UartOpenPort(2, 2048, 256));
    UartClosePort(1);
    UartClosePort(2);
    EXPECT_EQ(platform::PortIn(Com1Ier), 0x05);
    EXPECT_EQ(platform::PortIn(Com2Ier), 0x02);
}

// The driver's state is the call's own: a new call (a fresh DoorInfo) finds no port open,
// whatever the call before it left open. That call's saved vector went with it, so the test
// gives the vector back itself.
TEST_F(UartDriverTest, ANewCallFindsNoPortOpen) {
    const platform::InterruptHandler before = platform::GetVector(Com2Vector);
    ASSERT_TRUE(UartOpenPort(2, 2048, 256));
    DoorInfo = DoorInfoRecord{};
    EXPECT_TRUE(UartOpenPort(2, 2048, 256));
    UartClosePort(2);
    platform::SetVector(Com2Vector, before);
}

TEST_F(UartDriverTest, EmptyReadAnswersZeroWithoutWaiting) {
    // UseClock takes ownership; the raw pointer is kept just to read the elapsed time, which must
    // happen before the previous clock is put back.
    platform::VirtualClock* clock = new platform::VirtualClock;
    auto previous = platform::UseClock(std::unique_ptr<platform::Clock>(clock));
    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(2400);
    EXPECT_FALSE(LinkCharReady());
    EXPECT_EQ(LinkReadChar(), 0);
    EXPECT_EQ(clock->ElapsedMs(), 0);
    platform::UseClock(std::move(previous));
}

TEST_F(UartDriverTest, OpenCloseOpenKeepsTheHandlerWorkingAndLastCloseRestoresVectorAndMask) {
    const platform::InterruptHandler before = platform::GetVector(Com2Vector);
    const uint8_t mask_before = platform::PortIn(0x21);
    // A set bit in the mask at port 0x21 blocks its IRQ. IRQ 3 must start blocked, or the open and
    // close below would show no change.
    ASSERT_TRUE(mask_before & (1u << 3));

    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(2400);
    EXPECT_NE(platform::GetVector(Com2Vector), before);
    EXPECT_FALSE(platform::PortIn(0x21) & (1u << 3));
    LinkClose();  // before the sysop's shell
    EXPECT_EQ(platform::GetVector(Com2Vector), before);
    EXPECT_EQ(platform::PortIn(0x21), mask_before);

    ASSERT_TRUE(LinkOpen(2));  // after the shell, without new line parameters
    pair.Send("key");
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(ReadAll(), "key");
    SendText("back\r\n");
    EXPECT_EQ(pair.Received(1000), "back\r\n");

    LinkClose();
    EXPECT_EQ(platform::GetVector(Com2Vector), before);
    EXPECT_EQ(platform::PortIn(0x21), mask_before);
    EXPECT_EQ(platform::ComUart(2).ModemControl(), 0x0B) << "DTR and RTS stay raised";
}

TEST_F(UartDriverTest, IirWithFifoBitsIsStillRecognised) {
    // This address is the FIFO control on writing and the interrupt identification on reading,
    // where the top two bits then stay set beside the interrupt's cause.
    platform::PortOut(Com2 + 2, 0xC7);  // a 16550 with its FIFOs on
    ASSERT_EQ(platform::PortIn(Com2 + 2) & 0xC0, 0xC0);
    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(9600);
    pair.Send("fifo");
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(ReadAll(), "fifo");
    SendText("ok");
    EXPECT_EQ(pair.Received(1000), "ok");
}

TEST_F(UartDriverTest, EveryByteValueLeavesInOrderThroughTheTransmitRing) {
    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(38400);
    std::string text;
    for (int round = 0; round < 4; ++round)
        for (int value = 0; value < 256; ++value)
            text += char(value);
    SendText(text);  // four times the ring's 256 bytes
    std::string received;
    while (received.size() < text.size()) {
        const std::string more = pair.Received(1000);
        if (more.empty()) break;
        received += more;
    }
    EXPECT_EQ(received, text);
    LinkFlushOutput();
    EXPECT_TRUE(UartFlags(2) & TransmitEmpty);
    EXPECT_FALSE(platform::ComUart(2).InterruptEnable() & 0x02);
}

TEST_F(UartDriverTest, CarrierIsDcdAndDropsWhenTheCallerHangsUp) {
    ASSERT_TRUE(LinkOpen(2));
    LinkSetBaud(2400);
    EXPECT_TRUE(LinkCarrier());
    pair.CloseCaller();
    EXPECT_FALSE(LinkCarrier());
}

TEST(UartDriver, UnboundPortHasNoCarrier) {
    // There is no fixture here, so the test sets up the link itself and closes it at the end.
    LinkInit();
    LinkSelectInternal();
    ASSERT_TRUE(LinkOpen(3));
    LinkSetBaud(2400);
    EXPECT_FALSE(LinkCarrier());
    LinkClose();
}

}  // namespace
