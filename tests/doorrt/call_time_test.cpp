#include "doorrt/supervision/call_time.h"

#include "doorrt/config/door_info.h"
#include "support/door_fixture.h"

namespace {

using CallTime = DoorFixture;

TEST_F(CallTime, ElapsedTimeFromTheNotedStart) {
    // The fixture's call began at the clock's count of -500 ms.
    const struct {
        int64_t on_ms;
        int hours, minutes, seconds;
    } cases[] = {
        {0, 0, 0, 0},
        {499, 0, 0, 0},
        {500, 0, 0, 1},  // the second of the time of day ticks over
        {59'499, 0, 0, 59},
        {3'600'000 - 500, 1, 0, 0},
        {(2 * 3600 + 15 * 60 + 5) * 1000 - 500, 2, 15, 5},
        {(30 * 3600 + 5) * 1000, 30, 0, 5},  // longer than a day
    };
    for (const auto& c : cases) {
        Clock().Advance(c.on_ms - Clock().ElapsedMs());
        const ElapsedCallTime elapsed = ElapsedTime();
        EXPECT_EQ(elapsed.Hours, c.hours) << c.on_ms;
        EXPECT_EQ(elapsed.Minutes, c.minutes) << c.on_ms;
        EXPECT_EQ(elapsed.Seconds, c.seconds) << c.on_ms;
    }
}

// Summer time ends at 03:00 (the clock goes back to 02:00) and begins at 02:00 (the clock goes
// on to 03:00): the call's time is what passed, not what the time of day says.
TEST_F(CallTime, ADaylightSavingChangeGivesOrTakesNoTime) {
    DoorInfo.TimeAllowed = 60;
    for (const int64_t change_ms : {-3'600'000, 3'600'000}) {
        DoorInfo.StartMs = Clock().MonotonicMs();
        Clock().Advance(10 * 60'000);
        Clock().SetWallClock(change_ms);
        Clock().Advance(20 * 60'000);
        const ElapsedCallTime elapsed = ElapsedTime();
        EXPECT_EQ(elapsed.Hours * 60 + elapsed.Minutes, 30) << change_ms;
        EXPECT_EQ(MinutesLeft(), 30) << change_ms;
        Clock().SetWallClock(-change_ms);
    }
}

TEST_F(CallTime, MinutesLeftCountWholeMinutesWithTheSysopsAdjustment) {
    // The fixture's call began at 21:30:15 on a clock that reads 21:30:15.50.
    DoorInfo.TimeAllowed = 10;
    EXPECT_EQ(MinutesLeft(), 10);
    Clock().Advance(59'000);
    EXPECT_EQ(MinutesLeft(), 10);
    Clock().Advance(1'000);
    EXPECT_EQ(MinutesLeft(), 9);
    DoorInfo.Run.TimeAdjust = 4;
    EXPECT_EQ(MinutesLeft(), 13);
    DoorInfo.Run.TimeAdjust = -12;
    EXPECT_EQ(MinutesLeft(), -3);
}

}  // namespace
