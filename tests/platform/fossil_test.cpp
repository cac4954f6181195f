#include "platform/chips/fossil.h"

#include "platform/chips/com_ports.h"
#include "platform/lines/fd_line.h"
#include "support/descriptor_wait.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

namespace {

using platform::Registers;

uint16_t Call(uint8_t function, uint16_t port_index, uint8_t al = 0) {
    Registers registers;
    // The function goes in AH and the byte in AL: Call(0x01, 1, 'H') sets AX to 0x0148. The answer
    // comes back in the same register.
    registers.ax = uint16_t(function << 8 | al);
    registers.dx = port_index;
    platform::Int14(registers);
    return registers.ax;
}

class FossilTest : public ::testing::Test {
protected:
    FossilTest() {
        platform::BindComLine(2,
                              std::make_unique<platform::FdLine>(program_end, program_end, true));
    }
    SocketPair pair;
    const int program_end = pair.TakeProgramEnd();
};

TEST_F(FossilTest, InitialisationAnswers1954OnlyForABoundPort) {
    EXPECT_EQ(Call(0x04, 1), 0x1954);
    EXPECT_NE(Call(0x04, 0), 0x1954);
    EXPECT_NE(Call(0x04, 3), 0x1954);
}

TEST_F(FossilTest, StatusShowsCarrierAndDataReady) {
    uint16_t status = Call(0x03, 1);
    EXPECT_TRUE(status & 0x0080) << "DCD in AL bit 7";
    EXPECT_FALSE(status & 0x0100) << "nothing received yet";
    pair.Send("k");
    // The sent byte may not be there at once, so the status is read again until the bit appears.
    WaitOnDescriptor(program_end, [&] {
        status = Call(0x03, 1);
        return (status & 0x0100) != 0;
    });
    EXPECT_TRUE(status & 0x0100) << "data ready in AH bit 0";
    EXPECT_EQ(Call(0x02, 1), 'k');
    // Receiving took the only byte, so data ready goes off again.
    EXPECT_FALSE(Call(0x03, 1) & 0x0100);
    pair.CloseCaller();
    EXPECT_FALSE(Call(0x03, 1) & 0x0080);
    EXPECT_TRUE(Call(0x02, 1) & 0x8000) << "receive from a caller who has gone times out";
}

TEST_F(FossilTest, OutputIsQueuedUntilPushedThenSentInOrder) {
    for (const char byte : std::string("Hello\xFF"))
        Call(0x01, 1, uint8_t(byte));
    EXPECT_EQ(pair.Received(50), "");
    Call(0x08, 1);
    EXPECT_EQ(pair.Received(1000), "Hello\xFF");
}

// Function 19h takes CX bytes from ES:DI into the same queue as function 01h and answers in AX
// how many it took; without a buffer it takes none.
TEST_F(FossilTest, WriteBlockQueuesTheBufferAndAnswersTheCountTaken) {
    std::string block;
    for (int value = 0; value < 256; ++value)
        block += char(value);
    Call(0x01, 1, 'a');
    Registers registers;
    registers.ax = 0x1900;
    registers.cx = uint16_t(block.size());
    registers.dx = 1;
    registers.es_di = reinterpret_cast<const uint8_t*>(block.data());
    platform::Int14(registers);
    EXPECT_EQ(registers.ax, block.size());
    Call(0x01, 1, 'z');
    Registers no_buffer;
    no_buffer.ax = 0x1900;
    no_buffer.cx = 10;
    no_buffer.dx = 1;
    platform::Int14(no_buffer);
    EXPECT_EQ(no_buffer.ax, 0);
    Call(0x08, 1);
    std::string received;
    for (std::string more;
         received.size() < block.size() + 2 && !(more = pair.Received(1000)).empty();)
        received += more;
    EXPECT_EQ(received, "a" + block + "z");
}

TEST_F(FossilTest, UnboundPortHasNoCarrier) { EXPECT_FALSE(Call(0x03, 0) & 0x0080); }

}  // namespace
