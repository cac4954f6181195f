// A virtual clock with a script of things that happen at points of virtual time (a caller's
// bytes after three hours, a key the sysop presses once the door waits), run at the start of
// the first wait or pause at or after their time. It also counts the waits (not the pauses),
// for checks of how often an idle door wakes up.
#pragma once

#include "platform/start/clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class ScriptedClock : public platform::VirtualClock {
public:
    using VirtualClock::VirtualClock;

    // Replaces the current clock (the fixture keeps the one it restores); starts at the time of
    // day given.
    static ScriptedClock& Install(platform::TimeOfDay time) {
        auto clock = std::make_unique<ScriptedClock>(platform::Date{2026, 12, 22}, time);
        ScriptedClock& installed = *clock;
        platform::UseClock(std::move(clock));
        return installed;
    }

    void At(int64_t elapsed_ms, std::function<void()> event) {
        m_events.emplace(elapsed_ms, std::move(event));
    }
    int Waits() const { return m_waits; }

    void Pause(int pause_ms) override {
        RunDueEvents();
        VirtualClock::Pause(pause_ms);
    }
    int WaitReadable(std::span<const int> descriptors, int timeout_ms) override {
        ++m_waits;
        RunDueEvents();
        return VirtualClock::WaitReadable(descriptors, timeout_ms);
    }
    int WaitWritable(int output, std::span<const int> inputs, int timeout_ms) override {
        ++m_waits;
        RunDueEvents();
        return VirtualClock::WaitWritable(output, inputs, timeout_ms);
    }

private:
    void RunDueEvents() {
        while (!m_events.empty() && m_events.begin()->first <= ElapsedMs()) {
            const std::function<void()> event = std::move(m_events.begin()->second);
            m_events.erase(m_events.begin());
            event();
        }
    }

    std::multimap<int64_t, std::function<void()>> m_events;
    int m_waits = 0;
};
