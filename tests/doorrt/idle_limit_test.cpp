// The idle limit on the virtual clock with a remote caller on a socket pair: the bell one minute
// before, the end of the call at the limit, and no watch at all with 0 or on a local call.
#include "doorrt/supervision/idle_limit.h"

#include "doorrt/input/door_input.h"
#include "doorrt/output/door_output.h"
#include "support/door_link_fixture.h"
#include "support/halt_throws.h"

#include <optional>

namespace {

constexpr int64_t Minute = 60 * 1000;

class IdleLimit : public DoorLinkFixture {
protected:
    static platform::VirtualClock& Clock() { return HeadlessDoor::Clock(); }
    // What the caller has received: the door writes to the socket before it returns.
    std::string Arrived() { return pair.Received(0); }

    template <typename Step>
    static std::optional<int> HaltOf(Step step) {
        try {
            step();
        } catch (const ProgramHalted& halted) {
            return halted.exit_code;
        }
        return std::nullopt;
    }
};

TEST_F(IdleLimit, BellOneMinuteBeforeThenTheEndAtTheLimit) {
    DoorInfo.IdleLimit = 3;
    IdleWatch watch;
    Clock().Advance(2 * Minute - 10);
    watch.Pass();
    EXPECT_EQ(Arrived(), "");
    Clock().Advance(10);
    watch.Pass();
    EXPECT_EQ(Arrived(), "\a");
    Clock().Advance(Minute - 10);
    watch.Pass();
    EXPECT_EQ(Arrived(), "") << "one bell only";
    Clock().Advance(10);
    DoorWrite("Next");
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), 0);
    EXPECT_EQ(Arrived(), "Next\r\n(*** Idle limit reached ***)\r\n\r\n");
    EXPECT_EQ(Row(0), "Next");
    EXPECT_EQ(Row(1), "(*** Idle limit reached ***)");
}

TEST_F(IdleLimit, AKeyStartsTheCountAgainWithItsBell) {
    DoorInfo.IdleLimit = 2;
    IdleWatch watch;
    Clock().Advance(Minute + 30 * 1000);
    watch.Pass();
    EXPECT_EQ(Arrived(), "\a");
    watch.Restart();
    Clock().Advance(Minute + 30 * 1000);
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), std::nullopt);
    EXPECT_EQ(Arrived(), "\a");
}

// The minute before a limit of one is the start of the wait: no bell at every prompt.
TEST_F(IdleLimit, LimitOfOneMinuteRingsNoBell) {
    DoorInfo.IdleLimit = 1;
    IdleWatch watch;
    watch.Pass();
    Clock().Advance(Minute - 10);
    watch.Pass();
    EXPECT_EQ(Arrived(), "");
    Clock().Advance(10);
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), 0);
}

TEST_F(IdleLimit, CountsOnAcrossMidnight) {
    Clock().Advance(((23 - 21) * 60 + (59 - 30)) * Minute);  // 23:59:15.50
    DoorInfo.IdleLimit = 2;
    IdleWatch watch;
    Clock().Advance(2 * Minute - 10);  // 00:01:15.40
    watch.Pass();
    EXPECT_EQ(Arrived(), "\a");
    Clock().Advance(10);
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), 0);
}

// The wall clock put back an hour (summer time ends) or a second (a time server's step) moves
// no idle time: the time before and after the step counts as it passed.
TEST_F(IdleLimit, ClockSetBackIsNoIdleTime) {
    DoorInfo.IdleLimit = 3;
    IdleWatch watch;
    Clock().Advance(500);
    watch.Pass();
    Clock().SetWallClock(-3'600'000);
    Clock().SetWallClock(-1000);  // before the wait began
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), std::nullopt);
    EXPECT_EQ(Arrived(), "");
    Clock().Advance(2 * Minute - 500);
    watch.Pass();
    EXPECT_EQ(Arrived(), "\a");
}

TEST_F(IdleLimit, NoWatchWithZeroOrOnALocalCall) {
    for (const auto& [limit, remote] : {std::pair{0, true}, std::pair{5, false}}) {
        DoorInfo.IdleLimit = uint16_t(limit);
        DoorInfo.Run.LinkOpened = remote;
        IdleWatch watch;
        Clock().Advance(600 * Minute);
        EXPECT_EQ(HaltOf([&] { watch.Pass(); }), std::nullopt) << limit;
    }
    DoorInfo.Run.LinkOpened = true;
    EXPECT_EQ(Arrived(), "");
}

// The limit reached where a "<More>" pause is due: the notice pauses for no key, so no key wait
// (with its own idle watch) runs inside the stop and the notice goes out once.
TEST_F(IdleLimit, TheNoticeIsNotPaged) {
    DoorInfo.IdleLimit = 1;
    DoorInfo.MorePrompt = true;
    DoorInfo.Run.LineCount = 23;  // 22 lines written since the last key: the next one is paged
    IdleWatch watch;
    Clock().Advance(Minute);
    EXPECT_EQ(HaltOf([&] { watch.Pass(); }), 0);
    EXPECT_EQ(Arrived(), "\r\n(*** Idle limit reached ***)\r\n\r\n");
}

// The wait itself: a key from the caller is read, the next wait ends the call at the limit and
// both ends see why. The pass blocks until the next step is due, so the limit is kept to the
// pass.
TEST_F(IdleLimit, TheKeyWaitEndsTheCallAtTheLimit) {
    DoorInfo.IdleLimit = 2;
    pair.Send("y");
    EXPECT_EQ(DoorReadChar(), 'y');
    const int64_t waiting_since = Clock().ElapsedMs();
    EXPECT_EQ(HaltOf([] { DoorReadChar(); }), 0);
    const int64_t waited = Clock().ElapsedMs() - waiting_since;
    EXPECT_GE(waited, 2 * Minute);
    EXPECT_LE(waited, 2 * Minute + 1000);
    EXPECT_EQ(Arrived(), "\a\r\n(*** Idle limit reached ***)\r\n\r\n");
    EXPECT_EQ(Row(1), "(*** Idle limit reached ***)");
}

}  // namespace
