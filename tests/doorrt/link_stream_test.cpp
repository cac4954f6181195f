// The bytes on the wire through each driver, as the caller's end of a socket pair sees them.
#include "link_fixture.h"

#include <thread>

namespace {

class LinkStreamTest : public LinkFixture, public ::testing::WithParamInterface<Driver> {
protected:
    std::string ReceiveAtLeast(size_t size) {
        std::string received;
        while (received.size() < size) {
            const std::string more = pair.Received(1000);
            if (more.empty()) break;
            received += more;
        }
        return received;
    }
    int writes = 0;
};

// 200 lines as the door sends them: a colour, the text, a line end, each one runtime call.
TEST_P(LinkStreamTest, PageOf200LinesCostsNoMoreWritesThanRuntimeCalls) {
    Open(GetParam(), std::make_unique<CountingLine>(PairLine(), writes));
    writes = 0;
    std::string page;
    for (int line = 1; line <= 200; ++line) {
        page += "\x1B[1;3" + std::to_string(line % 8) + "m";
        page += "Line " + std::to_string(line) + ": \xB3 news \xFF of the board\r\n";
    }
    // The caller reads as the page arrives, as a terminal does.
    std::string received;
    std::thread caller([&] { received = ReceiveAtLeast(page.size()); });
    int calls = 0;
    for (int line = 1; line <= 200; ++line) {
        const std::string colour = "\x1B[1;3" + std::to_string(line % 8) + "m";
        const std::string text =
            "Line " + std::to_string(line) + ": \xB3 news \xFF of the board\r\n";
        SendText(colour);
        SendText(text);
        calls += 2;
    }
    caller.join();
    EXPECT_EQ(received, page);
    EXPECT_LE(writes, calls);
    RecordProperty("host_writes", writes);
    RecordProperty("runtime_calls", calls);
}

TEST_P(LinkStreamTest, ByteFfReachesATelnetClientAsOneFf) {
    Open(GetParam(), PairLine(",telnet"));
    const std::string line = "\x1B[0;37mPrice: 100\xFF yen \xFF\xFF\r\n";
    SendText(line);
    EXPECT_EQ(AsTelnetClientSeesIt(pair.Received(1000)), line);
}

TEST_P(LinkStreamTest, TelnetCommandsFromTheClientNeverArriveAsKeys) {
    Open(GetParam(), PairLine(",telnet"));
    const std::string iac = "\xFF";
    pair.Send(iac + "\xFD\x01" + "y" + iac + "\xF1" + iac +
              "\xFA\x18\x00"
              "ANSI" +
              iac + "\xF0" + "\r" + std::string(1, '\0') + iac + "\xF6" + "n" + iac + "\xFB");
    pair.Send(std::string("\x18", 1) + "\x1B");  // the rest of a split WILL, then a lone ESC
    std::string keys;
    WaitOnLine([&] {
        keys += ReadAll();
        return keys.size() >= 4;
    });
    EXPECT_EQ(keys, "y\rn\x1B");
}

TEST_P(LinkStreamTest, FloodOfGarbageLeavesTheLinkWorking) {
    Open(GetParam(), PairLine());
    std::string garbage;
    for (int i = 0; i < 100 * 1024; ++i)
        garbage += char((i * 7919) % 256);
    garbage.replace(1000, 3, std::string(3, '\0'));
    pair.Send(garbage);
    ASSERT_TRUE(WaitCharReady());
    // The internal ring drops what arrives while it is full, so the whole flood may never come;
    // the wait then ends when the line has stayed quiet to the end.
    std::string taken;
    WaitOnLine(
        [&] {
            taken += ReadAll();
            return taken.size() >= garbage.size();
        },
        std::chrono::milliseconds(400));
    EXPECT_TRUE(LinkCarrier());
    if (GetParam() == Driver::Internal) {
        // The ring keeps the first 2048 bytes; the rest arrived while it was full.
        ASSERT_GE(taken.size(), 2048u);
        EXPECT_EQ(taken.substr(0, 2048), garbage.substr(0, 2048));
    } else {
        EXPECT_EQ(taken.size(), garbage.size());
    }
    SendText("still here\r\n");
    EXPECT_EQ(pair.Received(1000), "still here\r\n");
    pair.Send("k");
    ASSERT_TRUE(WaitCharReady());
    EXPECT_EQ(ReadAll(), "k");
}

TEST_P(LinkStreamTest, HangUpInTheMiddleOfAPageEndsNothingButTheCarrier) {
    Open(GetParam(), PairLine());
    SendText("first half\r\n");
    EXPECT_EQ(pair.Received(1000), "first half\r\n");
    pair.CloseCaller();
    for (int line = 0; line < 200; ++line)
        SendText("a line nobody reads\r\n");
    LinkFlushOutput();
    EXPECT_FALSE(LinkCarrier());
    EXPECT_FALSE(LinkCharReady());
    EXPECT_EQ(LinkReadChar(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachDriver, LinkStreamTest,
                         ::testing::Values(Driver::Fossil, Driver::Internal), DriverName);

}  // namespace
