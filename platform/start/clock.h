// Time of day, date and every pause or timed wait go through one Clock, so that in-process
// tests can run a ten-second countdown at once: the real clock reads the host and blocks in
// poll(); the virtual clock advances its own time instead of sleeping. How long something has
// lasted is read from the clock's monotonic count, which a daylight-saving change or a clock
// set by hand does not move: the time of day is for showing and logging only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
};

struct Date {
    int year = 1993;  // full year, e.g. 2026
    int month = 1;    // 1-12
    int day = 1;      // 1-31
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay Now() = 0;
    virtual Date Today() = 0;
    // Milliseconds since a fixed point of this clock's own, never going back.
    virtual int64_t MonotonicMs() = 0;
    // A count MonotonicMs cannot yet have passed, read more cheaply: whoever only asks whether a
    // time is still ahead (a key wait under a flood of keys) needs no exact reading for a no.
    virtual int64_t MonotonicCeilingMs() { return MonotonicMs(); }
    // Pause for the given time (the program's Delay).
    virtual void Pause(int pause_ms) = 0;
    // Wait until one of the descriptors is readable or timeout_ms has passed (-1: no limit).
    // Returns the index of a readable descriptor, or -1 on timeout. Never spins.
    virtual int WaitReadable(std::span<const int> descriptors, int timeout_ms) = 0;
    // Wait until output takes bytes (or has failed, which the next write sees), one of inputs
    // is readable, or timeout_ms has passed. Returns 0 for output, 1 + the index of a readable
    // input, or -1 on timeout. The wait hooks do not run: this wait is inside a write that the
    // hooks would start again. Never spins.
    virtual int WaitWritable(int output, std::span<const int> inputs, int timeout_ms) = 0;
};

Clock& TheClock();
// Replace the clock (tests install a VirtualClock); the previous one is returned.
std::unique_ptr<Clock> UseClock(std::unique_ptr<Clock> clock);

// The host's clock, which every program starts on. With its pauses skipped a pause returns at
// once and the time of day and the date move on by it, as if it had passed, while every wait
// for input or output still blocks in poll() for real: a whole program run by a test then shows
// the same screens and bytes without sitting out its written pauses. Only the test hook
// KIVOTA_TEST_CLOCK=skip-pauses in the environment of a program's start chooses it
// (test_clock_hook.h).
enum class HostPauses { Taken, Skipped };
std::unique_ptr<Clock> MakeHostClock(HostPauses pauses = HostPauses::Taken);

// Procedures run at the start of every pause and timed wait of any clock: the console brings the
// terminal up to date and the serial ports hand their queued output to the host lines, so what
// the program wrote is seen before it waits. A hook is added once however often it is offered;
// a hook that itself waits does not run the hooks again.
using WaitHook = void (*)();
void AddWaitHook(WaitHook hook);
void RunWaitHooks();

// Pause through the current clock.
void Delay(int pause_ms);

// Both clocks halt through HaltForSignal when a terminating signal is pending at the start of a
// pause or wait, or arrives during one.

// A clock whose time moves only when the program pauses or waits. A wait returns at once when
// a descriptor is already ready; otherwise the time moves on by the whole timeout. The time
// of day wraps at midnight and the date moves on. A wait with no time limit and nothing
// readable could never end, so it throws std::logic_error (a test that forgot its input).
// Its monotonic count is the time it has moved on; SetWallClock moves only the time of day
// and the date, as a daylight-saving change or a sysop setting the clock does.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(Date date = {}, TimeOfDay time = {});
    TimeOfDay Now() override;
    Date Today() override;
    int64_t MonotonicMs() override;
    void Pause(int pause_ms) override;
    int WaitReadable(std::span<const int> descriptors, int timeout_ms) override;
    int WaitWritable(int output, std::span<const int> inputs, int timeout_ms) override;

    void Advance(int64_t milliseconds);
    int64_t ElapsedMs() const { return m_elapsed_ms; }
    // Puts the time of day (and with it the date) forward or back by the given milliseconds.
    void SetWallClock(int64_t by_ms);

private:
    int64_t WallClockMs() const;    // since the start date's midnight
    int64_t WallClockDays() const;  // whole days from the start date, rounded down
    Date m_date;
    int64_t m_start_ms;  // time of day at construction, in ms since midnight
    int64_t m_elapsed_ms = 0;
    int64_t m_wall_clock_set_ms = 0;
};

}  // namespace platform
