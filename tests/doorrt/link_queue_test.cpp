// The link's output queue and the key wait, through each driver over a real socket pair: what
// the door wrote reaches the caller in one host write before it looks for a key, and the rest
// of an escape sequence may arrive in a later read of the line.
#include "doorrt/config/door_info.h"
#include "doorrt/input/door_input.h"
#include "doorrt/link_fixture.h"
#include "doorrt/output/door_output.h"
#include "support/door_fixture.h"

#include <memory>

namespace {

// The virtual clock going on from the time of the one in use, except that the first wait that
// finds nothing to read lets the rest of the caller's bytes arrive 10 ms later, as a second
// read of the line.
class LaterBytesClock : public platform::VirtualClock {
public:
    LaterBytesClock(const SocketPair& pair, std::string later)
        : VirtualClock(platform::TheClock().Today(), platform::TheClock().Now()),
          m_pair(pair),
          m_later(std::move(later)) {}
    int WaitReadable(std::span<const int> descriptors, int timeout_ms) override {
        const int ready = VirtualClock::WaitReadable(descriptors, 0);
        if (ready >= 0 || m_later.empty())
            return ready >= 0 ? ready : VirtualClock::WaitReadable(descriptors, timeout_ms);
        Advance(10);
        m_pair.Send(m_later);
        m_later.clear();
        return VirtualClock::WaitReadable(descriptors, timeout_ms - 10);
    }

private:
    const SocketPair& m_pair;
    std::string m_later;
};

class LinkQueue : public LinkFixture, public ::testing::WithParamInterface<Driver> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            Open(GetParam(), std::make_unique<CountingLine>(PairLine(), m_writes)));
        DoorInfo.Run.LinkOpened = true;
        m_writes = 0;
    }
    ~LinkQueue() override { DoorInfo.Run.LinkOpened = false; }

    int m_writes = 0;
    HeadlessDoor m_door;
};

TEST_P(LinkQueue, TextWrittenBeforeAKeyWaitHasReachedTheCallerInOneWrite) {
    pair.Send("k");  // typed ahead: the key wait finds it at once
    ASSERT_TRUE(WaitCharReady());
    DoorWrite("Press");
    DoorWrite(" a key");
    DoorWriteLn(":");
    EXPECT_EQ(DoorReadChar(), 'k');
    EXPECT_EQ(pair.Received(200), "Press a key:\r\n");
    EXPECT_EQ(m_writes, 1);
}

TEST_P(LinkQueue, AnEscapeSequenceSplitAcrossTwoReadsIsOneKey) {
    const struct {
        const char* first;
        const char* later;
        uint8_t key;
    } cases[] = {
        {"\x1B", "[A", 5},     // cursor up: Ctrl-E
        {"\x1B[", "D", 19},    // cursor left: Ctrl-S
        {"\x1B[2", "~x", 'x'}  // a function key, dropped; the next key follows
    };
    for (const auto& c : cases) {
        auto previous = platform::UseClock(std::make_unique<LaterBytesClock>(pair, c.later));
        pair.Send(c.first);
        ASSERT_TRUE(WaitCharReady());
        EXPECT_EQ(DoorReadChar(), c.key) << c.first << c.later;
        platform::UseClock(std::move(previous));
    }
}

INSTANTIATE_TEST_SUITE_P(EachDriver, LinkQueue, ::testing::Values(Driver::Fossil, Driver::Internal),
                         DriverName);

}  // namespace
