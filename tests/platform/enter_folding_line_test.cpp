#include "platform/lines/enter_folding_line.h"

#include "platform/lines/fd_line.h"
#include "support/line_reading.h"
#include "support/socket_pair.h"

#include <gtest/gtest.h>

namespace {

TEST(EnterFoldingLine, EveryFormOfEnterArrivesAsOneCr) {
    const struct {
        std::string sent;
        std::string arrives;
    } cases[] = {
        {"a\rb", "a\rb"},     {std::string("a\r\0b", 4), "a\rb"},
        {"a\r\nb", "a\rb"},   {"a\r\r\nb", "a\r\rb"},
        {"a\nb", "a\nb"},     {std::string("\0x", 2), std::string("\0x", 2)},
        {"\r\n\r\n", "\r\r"},
    };
    for (const auto& c : cases) {
        SocketPair pair;
        const int end = pair.TakeProgramEnd();
        auto line = platform::WithEnterFolding(std::make_unique<platform::FdLine>(end, end, true));
        pair.Send(c.sent);
        EXPECT_EQ(ReadArrived(*line), c.arrives);
    }
}

TEST(EnterFoldingLine, CrAtTheEndOfOneReadIsPassedOnAtOnceAndItsLfDropped) {
    SocketPair pair;
    const int end = pair.TakeProgramEnd();
    auto line = platform::WithEnterFolding(std::make_unique<platform::FdLine>(end, end, true));
    pair.Send("y\r");
    EXPECT_EQ(ReadArrived(*line), "y\r");
    // The wrapper has to remember the CR across reads: it cannot hold it back, as a caller may
    // send nothing after it.
    pair.Send("\nz");
    EXPECT_EQ(ReadArrived(*line), "z");
}

}  // namespace
