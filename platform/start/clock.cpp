// The host clock (its pauses taken or skipped), the virtual clock of the tests, the clock in
// use and the wait hooks. Every wait blocks in poll() (the host clock) or moves virtual time
// (the virtual clock); the signal self-pipe is part of every poll set, so a SIGTERM ends even a wait with no limit.
#include "platform/start/clock.h"

#include "platform/start/exit_chain.h"
#include "platform/start/machine.h"
#include "platform/start/wait_record.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <poll.h>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

constexpr int64_t MsPerDay = 24 * 60 * 60 * 1000;

void HaltIfSignalled() {
    if (SignalPending()) HaltForSignal();
}

int64_t HostMonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The coarse clock is the monotonic count at the kernel's last tick, read without the
// hardware counter: at most one tick behind. A margin beyond the tick covers a tick taken late.
int64_t HostMonotonicCeilingMs() {
    constexpr int64_t LateTickMarginMs = 10;
    static const int64_t tick_ms = [] {
        timespec resolution{};
        clock_getres(CLOCK_MONOTONIC_COARSE, &resolution);
        return int64_t(resolution.tv_sec) * 1000 + (resolution.tv_nsec + 999'999) / 1'000'000;
    }();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000 + tick_ms + LateTickMarginMs;
}

// The descriptors to wait on, with the signal pipe last (poll() skips it while it is -1). A
// socket's peer that has shut down counts as ready, so the wait's record shows a hang-up.
std::vector<pollfd> PollSet(std::span<const int> descriptors) {
    std::vector<pollfd> set;
    set.reserve(descriptors.size() + 1);
    for (const int descriptor : descriptors)
        set.push_back({descriptor, POLLIN | POLLRDHUP, 0});
    set.push_back({SignalDescriptor(), POLLIN, 0});
    return set;
}

// The output first, then the inputs and the signal pipe.
std::vector<pollfd> WritePollSet(int output, std::span<const int> inputs) {
    std::vector<pollfd> set = PollSet(inputs);
    set.insert(set.begin(), pollfd{output, POLLOUT, 0});
    return set;
}

// A hang-up or error counts as ready too: the reader or writer then sees the end or the error,
// where leaving it out would make every later poll() return at once.
int FirstReady(const std::vector<pollfd>& set) {
    for (size_t i = 0; i + 1 < set.size(); ++i)
        if (set[i].revents != 0) return int(i);
    return -1;
}

// The virtual clock's wait: an entry of set ready now, or the whole timeout passed. Only a wait
// that ends at once keeps its record: while the virtual time passes, input may arrive.
int VirtualWait(VirtualClock& clock, std::vector<pollfd>& set, int timeout_ms) {
    HaltIfSignalled();
    BeginWaitRecord();
    if (poll(set.data(), set.size(), 0) > 0) {
        KeepWaitRecord(set);
        HaltIfSignalled();
        const int ready = FirstReady(set);
        if (ready >= 0) return ready;
    }
    if (timeout_ms < 0)
        throw std::logic_error("VirtualClock: a wait without a time limit and nothing ready");
    clock.Advance(timeout_ms);
    return -1;
}

class HostClock : public Clock {
public:
    explicit HostClock(HostPauses pauses) : m_pauses(pauses) {}

    TimeOfDay Now() override {
        timespec now{};
        std::tm local{};
        LocalTime(now, local);
        return {local.tm_hour, local.tm_min, local.tm_sec, int(now.tv_nsec / 10'000'000)};
    }

    Date Today() override {
        timespec now{};
        std::tm local{};
        LocalTime(now, local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }

    // Moved on by the pauses skipped so far, as the time of day is.
    int64_t MonotonicMs() override { return HostMonotonicMs() + m_skipped_ms; }
    int64_t MonotonicCeilingMs() override { return HostMonotonicCeilingMs() + m_skipped_ms; }

    void Pause(int pause_ms) override {
        RunWaitHooks();
        HaltIfSignalled();
        BeginWaitRecord();
        if (m_pauses == HostPauses::Skipped) {
            m_skipped_ms += std::max(pause_ms, 0);
            return;
        }
        const int64_t deadline = HostMonotonicMs() + std::max(pause_ms, 0);
        for (int64_t remaining = pause_ms; remaining > 0;
             remaining = deadline - HostMonotonicMs()) {
            pollfd signal_pipe{SignalDescriptor(), POLLIN, 0};
            poll(&signal_pipe, 1, int(remaining));
            HaltIfSignalled();
        }
    }

    int WaitReadable(std::span<const int> descriptors, int timeout_ms) override {
        RunWaitHooks();
        std::vector<pollfd> set = PollSet(descriptors);
        return WaitReady(set, timeout_ms);
    }

    int WaitWritable(int output, std::span<const int> inputs, int timeout_ms) override {
        std::vector<pollfd> set = WritePollSet(output, inputs);
        return WaitReady(set, timeout_ms);
    }

private:
    // The index of a ready entry of set (the signal pipe last, never answered), or -1 when
    // timeout_ms pass.
    static int WaitReady(std::vector<pollfd>& set, int timeout_ms) {
        HaltIfSignalled();
        BeginWaitRecord();
        const int64_t deadline = HostMonotonicMs() + timeout_ms;
        int remaining = timeout_ms;
        for (;;) {
            const int ready = poll(set.data(), set.size(), remaining);
            if (ready >= 0) KeepWaitRecord(set);
            HaltIfSignalled();
            if (ready > 0) {
                const int ready_entry = FirstReady(set);
                if (ready_entry >= 0) return ready_entry;
            } else if (ready == 0 || errno != EINTR) {
                return -1;
            }
            if (timeout_ms >= 0) {
                remaining = int(std::max<int64_t>(deadline - HostMonotonicMs(), 0));
                if (remaining == 0) return -1;
            }
        }
    }

    // The host's time, moved on by the pauses skipped so far.
    void LocalTime(timespec& now, std::tm& local) const {
        clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec += time_t(m_skipped_ms / 1000);
        now.tv_nsec += long(m_skipped_ms % 1000) * 1'000'000;
        if (now.tv_nsec >= 1'000'000'000) {
            now.tv_nsec -= 1'000'000'000;
            ++now.tv_sec;
        }
        localtime_r(&now.tv_sec, &local);
    }

    HostPauses m_pauses;
    int64_t m_skipped_ms = 0;
};

}  // namespace

ClockState::ClockState() : clock(MakeHostClock()) {}

std::unique_ptr<Clock> MakeHostClock(HostPauses pauses) {
    return std::make_unique<HostClock>(pauses);
}

Clock& TheClock() { return *TheMachine().clock.clock; }

std::unique_ptr<Clock> UseClock(std::unique_ptr<Clock> clock) {
    std::swap(TheMachine().clock.clock, clock);
    return clock;
}

void AddWaitHook(WaitHook hook) {
    std::vector<WaitHook>& hooks = TheMachine().clock.wait_hooks;
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void RunWaitHooks() {
    ClockState& state = TheMachine().clock;
    if (state.running_wait_hooks) return;
    state.running_wait_hooks = true;
    // By index: a hook may add another (the console's start at the first wait), which then
    // runs from the next wait on.
    const size_t count = state.wait_hooks.size();
    for (size_t i = 0; i < count; ++i)
        state.wait_hooks[i]();
    state.running_wait_hooks = false;
}

void Delay(int pause_ms) { TheClock().Pause(pause_ms); }

VirtualClock::VirtualClock(Date date, TimeOfDay time)
    : m_date(date),
      m_start_ms(((int64_t(time.hour) * 60 + time.minute) * 60 + time.second) * 1000 +
                 time.hundredths * 10) {}

TimeOfDay VirtualClock::Now() {
    const int64_t ms = WallClockMs() - WallClockDays() * MsPerDay;
    return {int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms / 10 % 100)};
}

Date VirtualClock::Today() {
    using namespace std::chrono;
    const int days_on = int(WallClockDays());
    const year_month_day start{year{m_date.year}, month{unsigned(m_date.month)},
                               day{unsigned(m_date.day)}};
    const year_month_day today{sys_days{start} + days{days_on}};
    return {int(today.year()), int(unsigned(today.month())), int(unsigned(today.day()))};
}

int64_t VirtualClock::MonotonicMs() { return m_elapsed_ms; }

// The time of day counts from the start, with what the clock moved on and what the wall clock
// was set by; set back before the start's midnight, it is on the day before.
int64_t VirtualClock::WallClockMs() const {
    return m_start_ms + m_elapsed_ms + m_wall_clock_set_ms;
}

int64_t VirtualClock::WallClockDays() const {
    const int64_t ms = WallClockMs();
    return ms >= 0 ? ms / MsPerDay : -((-ms + MsPerDay - 1) / MsPerDay);
}

void VirtualClock::Pause(int pause_ms) {
    RunWaitHooks();
    HaltIfSignalled();
    BeginWaitRecord();
    Advance(std::max(pause_ms, 0));
}

int VirtualClock::WaitReadable(std::span<const int> descriptors, int timeout_ms) {
    RunWaitHooks();
    std::vector<pollfd> set = PollSet(descriptors);
    return VirtualWait(*this, set, timeout_ms);
}

int VirtualClock::WaitWritable(int output, std::span<const int> inputs, int timeout_ms) {
    std::vector<pollfd> set = WritePollSet(output, inputs);
    return VirtualWait(*this, set, timeout_ms);
}

void VirtualClock::Advance(int64_t milliseconds) { m_elapsed_ms += milliseconds; }

void VirtualClock::SetWallClock(int64_t by_ms) { m_wall_clock_set_ms += by_ms; }

}  // namespace platform
