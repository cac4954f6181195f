/*
 * Measures a call from the start noted in DoorInfo, first split into hours, minutes and seconds,
 * then as whole minutes left. ElapsedTime is handed the current time, so its table needs no clock,
 * while MinutesLeft depends on the fixture's clock, which the test moves forward itself.
 */
#include "doorrt/supervision/call_time.h"

#include "doorrt/config/door_info.h"
#include "support/door_fixture.h"

namespace {

using CallTime = DoorFixture;

TEST_F(CallTime, ElapsedTimeFromTheNotedStart) {
    const struct {
        platform::TimeOfDay start, now;
        int hours, minutes, seconds;
    } cases[] = {
        {{21, 30, 15}, {21, 30, 15}, 0, 0, 0},
        {{21, 30, 15}, {21, 31, 14}, 0, 0, 59},
        {{21, 30, 15}, {22, 30, 15}, 1, 0, 0},
        {{21, 30, 15}, {23, 45, 20}, 2, 15, 5},
        {{23, 59, 30}, {0, 0, 10}, 0, 0, 40},   // across midnight
        {{22, 0, 0}, {1, 30, 5}, 3, 30, 5},     // a long call across midnight
        {{10, 0, 0}, {10, 0, 0, 99}, 0, 0, 0},  // hundredths do not count
    };
    for (const auto& c : cases) {
        DoorInfo.StartHour = uint16_t(c.start.hour);
        DoorInfo.StartMinute = uint16_t(c.start.minute);
        DoorInfo.StartSecond = uint16_t(c.start.second);
        const ElapsedCallTime elapsed = ElapsedTime(c.now);
        EXPECT_EQ(elapsed.Hours, c.hours) << c.now.hour << ":" << c.now.minute;
        EXPECT_EQ(elapsed.Minutes, c.minutes) << c.now.hour << ":" << c.now.minute;
        EXPECT_EQ(elapsed.Seconds, c.seconds) << c.now.hour << ":" << c.now.minute;
    }
}

TEST_F(CallTime, MinutesLeftCountWholeMinutesWithTheSysopsAdjustment) {
    // The fixture's call began at 21:30:15 on a clock that reads 21:30:15.50.
    DoorInfo.TimeAllowed = 10;
    EXPECT_EQ(MinutesLeft(), 10);
    // After 59 seconds no minute is complete and all 10 remain; one more second completes the
    // first and leaves 9.
    Clock().Advance(59'000);
    EXPECT_EQ(MinutesLeft(), 10);
    Clock().Advance(1'000);
    EXPECT_EQ(MinutesLeft(), 9);
    DoorInfo.TimeAdjust = 4;
    EXPECT_EQ(MinutesLeft(), 13);
    // The sum is not held at zero: 9 minutes left with an adjustment of -12 gives -3.
    DoorInfo.TimeAdjust = -12;
    EXPECT_EQ(MinutesLeft(), -3);
}

}  // namespace
