#include "platform/utf8_line.h"

#include "platform/fd_line.h"
#include "support/line_reading.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

namespace {

class Utf8LineTest : public ::testing::Test {
protected:
    SocketPair pair;
    int end = pair.TakeProgramEnd();
    std::unique_ptr<platform::HostLine> line =
        platform::WithUtf8(std::make_unique<platform::FdLine>(end, end, true));
};

TEST_F(Utf8LineTest, Cp437GoesOutAsUtf8WithControlsUnchanged) {
    const uint8_t text[] = {0xC9, 0xCD, 0xBB, '\r', '\n', 0x1B, '[', 'm', 0x07, 0xB0};
    line->Write(text);
    EXPECT_EQ(pair.Received(1000), "╔═╗\r\n\x1B[m\a░");
}

TEST_F(Utf8LineTest, Utf8ComesBackAsCp437EvenWhenSplit) {
    pair.Send("a\xC3");  // the first byte of é
    EXPECT_EQ(ReadArrived(*line), "a");
    pair.Send("\xA9\r");
    EXPECT_EQ(ReadArrived(*line), "\x82\r");  // é is 0x82 in CP437
    pair.Send("\xE2\x82\xAC\xFE");  // the euro sign has no CP437 code; 0xFE is not UTF-8
    EXPECT_EQ(ReadArrived(*line), "??");
}

}  // namespace
