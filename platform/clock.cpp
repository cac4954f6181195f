// The host clock, the virtual clock of the tests, the clock in use and the wait hooks. Every
// wait blocks in poll() (the real clock) or moves virtual time (the virtual clock); the
// signal self-pipe is part of every poll set, so a SIGTERM ends even a wait with no limit.
#include "platform/clock.h"

#include "platform/exit_chain.h"
#include "platform/machine.h"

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
    if (SignalPending())
        HaltForSignal();
}

int64_t MonotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The descriptors to wait on, with the signal pipe last (poll() skips it while it is -1).
std::vector<pollfd> PollSet(std::span<const int> descriptors) {
    std::vector<pollfd> set;
    set.reserve(descriptors.size() + 1);
    for (const int descriptor : descriptors)
        set.push_back({descriptor, POLLIN, 0});
    set.push_back({SignalDescriptor(), POLLIN, 0});
    return set;
}

// A hang-up or error counts as readable too: the reader then sees the end or the error, where
// leaving it out would make every later poll() return at once.
int FirstReadable(const std::vector<pollfd>& set) {
    for (size_t i = 0; i + 1 < set.size(); ++i)
        if (set[i].revents != 0)
            return int(i);
    return -1;
}

class RealClock : public Clock {
public:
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

    void Pause(int pause_ms) override {
        RunWaitHooks();
        HaltIfSignalled();
        const int64_t deadline = MonotonicMs() + std::max(pause_ms, 0);
        for (int64_t remaining = pause_ms; remaining > 0; remaining = deadline - MonotonicMs()) {
            pollfd signal_pipe{SignalDescriptor(), POLLIN, 0};
            poll(&signal_pipe, 1, int(remaining));
            HaltIfSignalled();
        }
    }

    int WaitReadable(std::span<const int> descriptors, int timeout_ms) override {
        RunWaitHooks();
        HaltIfSignalled();
        std::vector<pollfd> set = PollSet(descriptors);
        const int64_t deadline = MonotonicMs() + timeout_ms;
        int remaining = timeout_ms;
        for (;;) {
            const int ready = poll(set.data(), set.size(), remaining);
            HaltIfSignalled();
            if (ready > 0) {
                const int readable = FirstReadable(set);
                if (readable >= 0)
                    return readable;
            } else if (ready == 0 || errno != EINTR) {
                return -1;
            }
            if (timeout_ms >= 0) {
                remaining = int(std::max<int64_t>(deadline - MonotonicMs(), 0));
                if (remaining == 0)
                    return -1;
            }
        }
    }

private:
    static void LocalTime(timespec& now, std::tm& local) {
        clock_gettime(CLOCK_REALTIME, &now);
        localtime_r(&now.tv_sec, &local);
    }
};

}  // namespace

ClockState::ClockState() : clock(std::make_unique<RealClock>()) {}

Clock& TheClock() { return *TheMachine().clock.clock; }

std::unique_ptr<Clock> UseClock(std::unique_ptr<Clock> clock) {
    std::swap(TheMachine().clock.clock, clock);
    return clock;
}

void AddWaitHook(WaitHook hook) {
    std::vector<WaitHook>& hooks = TheMachine().clock.wait_hooks;
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end())
        hooks.push_back(hook);
}

void RunWaitHooks() {
    ClockState& state = TheMachine().clock;
    if (state.running_wait_hooks)
        return;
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
    const int64_t ms = (m_start_ms + m_elapsed_ms) % MsPerDay;
    return {int(ms / 3'600'000), int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms / 10 % 100)};
}

Date VirtualClock::Today() {
    using namespace std::chrono;
    const int days_on = int((m_start_ms + m_elapsed_ms) / MsPerDay);
    const year_month_day start{year{m_date.year}, month{unsigned(m_date.month)},
                               day{unsigned(m_date.day)}};
    const year_month_day today{sys_days{start} + days{days_on}};
    return {int(today.year()), int(unsigned(today.month())), int(unsigned(today.day()))};
}

void VirtualClock::Pause(int pause_ms) {
    RunWaitHooks();
    HaltIfSignalled();
    Advance(std::max(pause_ms, 0));
}

int VirtualClock::WaitReadable(std::span<const int> descriptors, int timeout_ms) {
    RunWaitHooks();
    HaltIfSignalled();
    std::vector<pollfd> set = PollSet(descriptors);
    if (poll(set.data(), set.size(), 0) > 0) {
        HaltIfSignalled();
        const int readable = FirstReadable(set);
        if (readable >= 0)
            return readable;
    }
    if (timeout_ms < 0)
        throw std::logic_error("VirtualClock: a wait without a time limit and nothing to read");
    Advance(timeout_ms);
    return -1;
}

void VirtualClock::Advance(int64_t milliseconds) { m_elapsed_ms += milliseconds; }

}  // namespace platform
