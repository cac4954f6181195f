#include "platform/fd_line.h"

#include "support/socket_pair.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(FdLine, ReadNeverWaitsAndHangUpIsCarrierLoss) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    std::vector<uint8_t> got;
    EXPECT_EQ(line.Read(got), platform::LineStatus::Empty);
    EXPECT_TRUE(line.HasCarrier());
    pair.Send("ok");
    pair.CloseCaller();
    EXPECT_EQ(line.Read(got), platform::LineStatus::Data);
    EXPECT_EQ(std::string(got.begin(), got.end()), "ok");
    EXPECT_EQ(line.Read(got), platform::LineStatus::HungUp);
    EXPECT_FALSE(line.HasCarrier());
    const uint8_t more[] = {'x'};
    EXPECT_EQ(line.Write(more), platform::LineStatus::HungUp);
}

TEST(FdLine, WriteToACallerWhoHasGoneIsAHangUpNotASignal) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    pair.CloseCaller();
    const std::vector<uint8_t> text(100000, 'x');
    EXPECT_EQ(line.Write(text), platform::LineStatus::HungUp);
    EXPECT_FALSE(line.HasCarrier());
}

TEST(FdLine, LargeWriteToASlowReaderArrivesWhole) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    std::vector<uint8_t> text(1 << 20);
    for (size_t i = 0; i < text.size(); ++i) text[i] = uint8_t(i * 31);
    std::string received;
    std::thread reader([&] {
        while (received.size() < text.size()) received += pair.Received(2000);
    });
    EXPECT_EQ(line.Write(text), platform::LineStatus::Data);
    reader.join();
    EXPECT_EQ(received, std::string(text.begin(), text.end()));
}

}  // namespace
