// The door runtime in-process: a headless 25-row screen, a scripted keyboard, the virtual clock
// (so pauses take no time) and stops thrown as ProgramHalted. DoorInfo starts from
// its defaults in every test, with ANSI graphics on as for a call at the console, and a call
// that has just begun with two hours allowed, so the status line's time limit is far away, and
// the "<More>" pause as the output's pager, as DoorStart gives it.
#pragma once

#include "doorrt/config/door_info.h"
#include "doorrt/input/more_pause.h"
#include "halt_throws.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class HeadlessDoor {
public:
    HeadlessDoor() {
        platform::StartHeadlessConsole(25);
        m_previous_clock = platform::UseClock(std::make_unique<platform::VirtualClock>(
            platform::Date{2026, 12, 22}, platform::TimeOfDay{21, 30, 15, 50}));
        DoorInfo = DoorInfoRecord{};
        DoorInfo.Ansi = true;
        DoorInfo.TimeAllowed = 120;
        DoorInfo.StartMs = -500;  // the call began at 21:30:15
        DoorInfo.Pager = MorePause;
        platform::Window(1, 1, 80, 24);
    }
    ~HeadlessDoor() {
        platform::UseClock(std::move(m_previous_clock));
        DoorInfo = DoorInfoRecord{};
    }
    HeadlessDoor(const HeadlessDoor&) = delete;
    HeadlessDoor& operator=(const HeadlessDoor&) = delete;

    static platform::VirtualClock& Clock() {
        return static_cast<platform::VirtualClock&>(platform::TheClock());
    }
    // A screen row (0-based) without its trailing blanks.
    static std::string Row(int row) {
        std::string text(platform::Screen().RowText(row));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

private:
    std::unique_ptr<platform::Clock> m_previous_clock;
};

class DoorFixture : public ::testing::Test {
protected:
    static platform::VirtualClock& Clock() { return HeadlessDoor::Clock(); }
    static std::string Row(int row) { return HeadlessDoor::Row(row); }

private:
    HeadlessDoor m_door;
};

// Runs a door call that must end at a read with no key left; false when it returned instead.
template <typename Call>
bool StopsWaitingForAKey(Call call) {
    try {
        call();
    } catch (const ProgramHalted&) {
        return true;
    }
    return false;
}
