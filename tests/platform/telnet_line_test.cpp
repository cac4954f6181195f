#include "platform/lines/telnet_line.h"

#include "platform/lines/fd_line.h"
#include "support/line_reading.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

namespace {

constexpr char Iac = char(0xFF);
constexpr char Will = char(0xFB), Do = char(0xFD), Dont = char(0xFE), Wont = char(0xFC);
constexpr char Sb = char(0xFA), Se = char(0xF0), Nop = char(0xF1), AreYouThere = char(0xF6);

class TelnetLineTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::HostLine> Open(bool negotiate) {
        const int end = pair.TakeProgramEnd();
        return platform::WithTelnet(std::make_unique<platform::FdLine>(end, end, true), negotiate);
    }
    // Lets the line take in the client's bytes until its answer has arrived at the client.
    std::string Answer(platform::HostLine& line) {
        std::vector<uint8_t> got;
        std::string answer;
        for (int attempt = 0; attempt < 200 && answer.empty(); ++attempt) {
            line.Read(got);
            answer = pair.Received(5);
        }
        return answer;
    }
    SocketPair pair;
};

TEST_F(TelnetLineTest, ByteFfIsDoubledOnTheWire) {
    auto line = Open(false);
    const uint8_t text[] = {'a', 0xFF, 'b'};
    EXPECT_EQ(line->Write(text), platform::LineStatus::Data);
    EXPECT_EQ(pair.Received(1000), std::string("a") + Iac + Iac + "b");
}

TEST_F(TelnetLineTest, CommandsAndNegotiationNeverReachTheProgram) {
    auto line = Open(false);
    const std::string sent = std::string("A") + Iac + Nop + "B" + Iac + AreYouThere + Iac + Will +
                             char(24) + Iac + Sb + char(31) + char(0) + char(80) + Iac + Se + "C" +
                             Iac + Iac + "D";
    pair.Send(sent);
    EXPECT_EQ(ReadArrived(*line), std::string("ABC") + Iac + "D");
}

TEST_F(TelnetLineTest, CommandSplitAcrossReadsIsStillRemoved) {
    auto line = Open(false);
    pair.Send(std::string("x") + Iac);
    EXPECT_EQ(ReadArrived(*line), "x");
    pair.Send(std::string(1, Do) + char(1) + "y");
    EXPECT_EQ(ReadArrived(*line), "y");
}

// Compression was never agreed: its start is ignored and what follows is taken as it is, never
// inflated, so one read adds no more than the bytes that arrived.
TEST_F(TelnetLineTest, ACompressionStartInflatesNothing) {
    auto line = Open(false);
    constexpr char Compress2 = char(86);
    pair.Send(std::string(1, Iac) + Sb + Compress2 + Iac + Se + "plain");
    EXPECT_EQ(ReadArrived(*line, 5), "plain");
}

// A subnegotiation that never ends is dropped after a few hundred bytes: later keys arrive.
TEST_F(TelnetLineTest, AnEndlessSubnegotiationIsDroppedAndLaterKeysArrive) {
    auto line = Open(false);
    pair.Send(std::string(1, Iac) + Sb + char(24) + std::string(3000, '-'));
    pair.Send("\r");
    const std::string arrived = ReadArrived(*line, 3000 - 300);
    EXPECT_TRUE(arrived.ends_with("\r")) << arrived.size();
    EXPECT_LT(arrived.size(), 3000u);
}

TEST_F(TelnetLineTest, UnwantedOptionsAreRefused) {
    auto line = Open(false);
    pair.Send(std::string(1, Iac) + Will + char(24));  // terminal type
    EXPECT_EQ(Answer(*line), std::string(1, Iac) + Dont + char(24));
    pair.Send(std::string(1, Iac) + Do + char(31));  // window size
    EXPECT_EQ(Answer(*line), std::string(1, Iac) + Wont + char(31));
}

TEST_F(TelnetLineTest, AcceptedCallerIsAskedForACharacterAtATimeSession) {
    auto line = Open(true);
    const std::string offers = pair.Received(1000);
    EXPECT_NE(offers.find(std::string(1, Iac) + Will + char(1)), std::string::npos) << "echo";
    EXPECT_NE(offers.find(std::string(1, Iac) + Will + char(3)), std::string::npos)
        << "suppress go-ahead";
}

}  // namespace
