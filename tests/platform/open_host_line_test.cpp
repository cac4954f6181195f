#include "platform/lines/host_line.h"

#include "support/line_reading.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace {

TEST(OpenHostLine, InheritedRawTelnetSocketIsHandledWhenAskedTo) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    std::string why_not;
    auto line = platform::OpenHostLine("fd:" + std::to_string(end) + ",telnet", why_not);
    ASSERT_TRUE(line) << why_not;
    EXPECT_EQ(pair.Received(50), "") << "a BBS's telnet socket is not negotiated again";
    const uint8_t text[] = {0xFF, 'x'};
    line->Write(text);
    EXPECT_EQ(pair.Received(1000), "\xFF\xFFx");
    pair.Send(
        std::string("\xFF\xF1"
                    "a\r\0b",
                    6));
    EXPECT_EQ(ReadArrived(*line), "a\rb");
    close(end);
}

TEST(OpenHostLine, PlainDescriptorPassesTelnetBytesButFoldsEnter) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    std::string why_not;
    auto line = platform::OpenHostLine("fd:" + std::to_string(end), why_not);
    ASSERT_TRUE(line) << why_not;
    const uint8_t text[] = {0xFF, 'x'};
    line->Write(text);
    EXPECT_EQ(pair.Received(1000), "\xFFx");
    // Without telnet the 0xFF is data, yet CR LF still becomes one CR.
    pair.Send("\xFF\r\n");
    EXPECT_EQ(ReadArrived(*line), "\xFF\r");
    close(end);
}

TEST(OpenHostLine, UnopenableLinesSayWhy) {
    for (const char* option : {"fd:987", "tcp:127.0.0.1:1", "/dev/no-such-tty", "bogus"}) {
        std::string why_not;
        EXPECT_FALSE(platform::OpenHostLine(option, why_not)) << option;
        EXPECT_FALSE(why_not.empty()) << option;
    }
}

}  // namespace
