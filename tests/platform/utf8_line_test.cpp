#include "platform/lines/utf8_line.h"

#include "platform/lines/fd_line.h"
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
    pair.Send(
        "\xE2\x82\xAC"
        "x");  // the euro sign has no CP437 code: dropped
    EXPECT_EQ(ReadArrived(*line), "x");
}

// Bytes that are not UTF-8 are dropped one by one, and what follows them still arrives.
TEST_F(Utf8LineTest, InvalidUtf8IsDroppedAndTheRestArrives) {
    const struct {
        std::string_view sent;
        std::string_view what;
    } cases[] = {
        {"\x80"
         "a",
         "a lone continuation byte"},
        {"\xC0\xAF"
         "a",
         "an overlong slash"},
        {"\xED\xA0\x80"
         "a",
         "a surrogate"},
        {"\xF4\x90\x80\x80"
         "a",
         "past U+10FFFF"},
        {"\xF8\xFE\xFF"
         "a",
         "bytes UTF-8 never uses"},
        {"\xE2\x94"
         "a",
         "a sequence cut short by a plain character"},
    };
    for (const auto& c : cases) {
        pair.Send(c.sent);
        EXPECT_EQ(ReadArrived(*line), "a") << c.what;
    }
}

}  // namespace
