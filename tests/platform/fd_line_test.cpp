#include "platform/lines/fd_line.h"

#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(FdLine, ReadNeverWaitsAndHangUpIsCarrierLoss) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    std::vector<uint8_t> got;
    EXPECT_EQ(line.Read(got), platform::LineStatus::Empty);
    EXPECT_TRUE(line.HasCarrier());
    pair.Send("ok");
    // Closing right after sending leaves bytes and hang-up waiting together: the read must hand
    // over the bytes first and report HungUp only on the next call.
    pair.CloseCaller();
    EXPECT_EQ(line.Read(got), platform::LineStatus::Data);
    EXPECT_EQ(std::string(got.begin(), got.end()), "ok");
    EXPECT_EQ(line.Read(got), platform::LineStatus::HungUp);
    EXPECT_FALSE(line.HasCarrier());
    const uint8_t more[] = {'x'};
    EXPECT_EQ(line.Write(more), platform::LineStatus::HungUp);
}

bool NonBlocking(int descriptor) { return (fcntl(descriptor, F_GETFL) & O_NONBLOCK) != 0; }

// An inherited pipe (its open file shared with the BBS): the line's writes need it non-blocking,
// set once for the whole call, and the mode it had is given back at the line's end and at a
// stop of the program, whichever comes first.
TEST(FdLine, AnInheritedOutputIsNonBlockingForTheCallAndGivenBackAtItsEnd) {
    for (const bool stop_first : {false, true}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        {
            platform::FdLine line(ends[0], ends[1], false);
            EXPECT_TRUE(NonBlocking(ends[1])) << stop_first;
            if (stop_first) {
                EXPECT_THROW(platform::Halt(0), ProgramHalted);
                EXPECT_FALSE(NonBlocking(ends[1])) << "given back at the stop";
            }
        }
        EXPECT_FALSE(NonBlocking(ends[1])) << stop_first;
        close(ends[0]);
        close(ends[1]);
    }
}

TEST(FdLine, WriteToACallerWhoHasGoneIsAHangUpNotASignal) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    pair.CloseCaller();
    const std::vector<uint8_t> text(100000, 'x');
    // Writing to a closed socket raises SIGPIPE by default, which would end the test process
    // before any status came back.
    EXPECT_EQ(line.Write(text), platform::LineStatus::HungUp);
    EXPECT_FALSE(line.HasCarrier());
}

TEST(FdLine, LargeWriteToASlowReaderArrivesWhole) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    platform::FdLine line(end, end, true);
    std::vector<uint8_t> text(1 << 20);
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = uint8_t(i * 31);
    // The reader stops at a deadline too: a write that gave up would otherwise leave it
    // waiting for bytes that never come, and the test would hang instead of failing.
    std::string received;
    std::thread reader([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (received.size() < text.size() && std::chrono::steady_clock::now() < deadline)
            received += pair.Received(1000);
    });
    EXPECT_EQ(line.Write(text), platform::LineStatus::Data);
    reader.join();
    EXPECT_EQ(received, std::string(text.begin(), text.end()));
}

}  // namespace
