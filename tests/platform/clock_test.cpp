#include "platform/start/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

using platform::Date;
using platform::TimeOfDay;
using platform::VirtualClock;

namespace {

struct SocketPair {
    int ends[2] = {-1, -1};
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
    ~SocketPair() {
        close(ends[0]);
        close(ends[1]);
    }
};

// Shared by the hook and its test, which sets it to 0 before counting.
int g_hook_runs = 0;
void CountHookRun() { ++g_hook_runs; }

}  // namespace

TEST(VirtualClock, TimeOfDayWrapsAtMidnightAndTheDateMovesOn) {
    // The cases cross a year's end, a leap day and the end of a February without one. The last
    // adds two days and 1,230 ms, so 12:00:00.00 becomes 12:00:01.23.
    const struct {
        Date start_date;
        TimeOfDay start_time;
        int64_t advance_ms;
        Date date;
        TimeOfDay time;
    } cases[] = {
        {{2026, 12, 31}, {23, 59, 59, 50}, 1000, {2027, 1, 1}, {0, 0, 0, 50}},
        {{2024, 2, 28}, {23, 0, 0, 0}, 3'600'000, {2024, 2, 29}, {0, 0, 0, 0}},
        {{2023, 2, 28}, {23, 0, 0, 0}, 3'600'000, {2023, 3, 1}, {0, 0, 0, 0}},
        {{1999, 12, 31}, {12, 0, 0, 0}, 2 * 86'400'000LL + 1230, {2000, 1, 2}, {12, 0, 1, 23}},
    };
    for (const auto& c : cases) {
        VirtualClock clock(c.start_date, c.start_time);
        clock.Advance(c.advance_ms);
        const Date date = clock.Today();
        const TimeOfDay time = clock.Now();
        EXPECT_EQ(date.year, c.date.year);
        EXPECT_EQ(date.month, c.date.month);
        EXPECT_EQ(date.day, c.date.day);
        EXPECT_EQ(time.hour, c.time.hour);
        EXPECT_EQ(time.minute, c.time.minute);
        EXPECT_EQ(time.second, c.time.second);
        EXPECT_EQ(time.hundredths, c.time.hundredths) << c.advance_ms;
    }
}

TEST(VirtualClock, PauseAndTimedOutWaitMoveTimeAtOnce) {
    VirtualClock clock({2026, 6, 1}, {10, 0, 0, 0});
    SocketPair idle;
    const auto started = std::chrono::steady_clock::now();
    clock.Pause(10'000);
    EXPECT_EQ(clock.WaitReadable(std::span(idle.ends, 1), 5'000), -1);
    // 15 seconds pass on the virtual clock, but hardly any real time may.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(clock.ElapsedMs(), 15'000);
    EXPECT_EQ(clock.Now().second, 15);
}

// Summer time ending just after midnight puts the time of day and the date back; the count of
// what passed goes on.
TEST(VirtualClock, TheWallClockSetBackMovesTheTimeOfDayButNotTheMonotonicCount) {
    VirtualClock clock({2026, 10, 25}, {0, 30, 0, 0});
    clock.Pause(1'000);
    clock.SetWallClock(-3'600'000);
    EXPECT_EQ(clock.Now().hour, 23);
    EXPECT_EQ(clock.Now().minute, 30);
    EXPECT_EQ(clock.Today().day, 24);
    EXPECT_EQ(clock.MonotonicMs(), 1'000);
    clock.Pause(500);
    EXPECT_EQ(clock.MonotonicMs(), 1'500);
}

// The host's monotonic count moves on with a pause and never goes back.
TEST(RealClock, TheMonotonicCountMovesOnWithAPause) {
    platform::Clock& clock = platform::TheClock();
    const int64_t before = clock.MonotonicMs();
    clock.Pause(20);
    const int64_t after = clock.MonotonicMs();
    EXPECT_GE(after - before, 20);
    EXPECT_LT(after - before, 2'000);
}

TEST(VirtualClock, ReadableDescriptorAnswersWithoutMovingTime) {
    VirtualClock clock;
    SocketPair idle, busy;
    ASSERT_EQ(write(busy.ends[1], "x", 1), 1);
    const int descriptors[] = {idle.ends[0], busy.ends[0]};
    // The answer 1 is the position of the busy pair's end in the list, not a descriptor number.
    EXPECT_EQ(clock.WaitReadable(descriptors, 5'000), 1);
    EXPECT_EQ(clock.ElapsedMs(), 0);
}

// A timeout of -1 has no end to which virtual time could jump, so the clock throws where a test
// would otherwise hang.
TEST(VirtualClock, EndlessWaitWithNothingToReadIsRefused) {
    VirtualClock clock;
    SocketPair idle;
    EXPECT_THROW(clock.WaitReadable(std::span(idle.ends, 1), -1), std::logic_error);
}

TEST(WaitHooks, RunOnceAtEveryPauseAndWaitEvenWhenAddedTwice) {
    auto previous = platform::UseClock(std::make_unique<VirtualClock>());
    platform::AddWaitHook(CountHookRun);
    platform::AddWaitHook(CountHookRun);
    g_hook_runs = 0;
    platform::Delay(100);
    platform::TheClock().WaitReadable({}, 100);
    // One run for Delay and one for WaitReadable; a hook kept twice would give 4.
    EXPECT_EQ(g_hook_runs, 2);
    platform::UseClock(std::move(previous));
}

TEST(RealClock, WaitEndsWhenDataArrivesAndPauseSleeps) {
    platform::Clock& clock = platform::TheClock();
    SocketPair link;
    ASSERT_EQ(write(link.ends[1], "x", 1), 1);
    auto started = std::chrono::steady_clock::now();
    // The limit below is half the timeout, so passing shows that the data ended the wait.
    EXPECT_EQ(clock.WaitReadable(std::span(link.ends, 1), 10'000), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    started = std::chrono::steady_clock::now();
    clock.Pause(50);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
}

TEST(RealClock, TimedOutWaitAnswersMinusOneAfterItsTime) {
    SocketPair idle;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::TheClock().WaitReadable(std::span(idle.ends, 1), 40), -1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(40));
}

// The clock of whole programs under test: the written pause is gone, the time it stood for is
// not, and a wait for input is still a real wait that ends with the input.
TEST(HostClockSkippingPauses, PauseTakesNoTimeButMovesTheTimeOfDay) {
    auto clock = platform::MakeHostClock(platform::HostPauses::Skipped);
    auto host = platform::MakeHostClock();
    const auto started = std::chrono::steady_clock::now();
    clock->Pause(3 * 3'600'000);  // three hours: no run of a test lasts that long
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    const auto seconds_of_day = [](const TimeOfDay& time) {
        return (time.hour * 60 + time.minute) * 60 + time.second;
    };
    const int moved =
        (seconds_of_day(clock->Now()) - seconds_of_day(host->Now()) + 86'400) % 86'400;
    EXPECT_GE(moved, 3 * 3600 - 1);
    EXPECT_LE(moved, 3 * 3600 + 1);
}

TEST(HostClockSkippingPauses, WaitsForInputStillBlockUntilInputOrTheirTime) {
    auto clock = platform::MakeHostClock(platform::HostPauses::Skipped);
    SocketPair idle, link;
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(clock->WaitReadable(std::span(idle.ends, 1), 40), -1);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(40));
    ASSERT_EQ(write(link.ends[1], "x", 1), 1);
    EXPECT_EQ(clock->WaitReadable(std::span(link.ends, 1), 10'000), 0);
}
