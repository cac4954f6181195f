// The door runtime in-process: a headless 25-row screen, a scripted keyboard, the virtual clock
// (so pauses take no time) and stops thrown as platform::ProgramHalted. DoorInfo starts from
// its defaults in every test, with the caller facts of a call at the console.
#pragma once

#include "doorrt/door_info.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/exit_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class DoorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::StartHeadlessConsole(25);
        platform::ResetExitChain();
        platform::ThrowOnHalt(true);
        m_previous_clock = platform::UseClock(std::make_unique<platform::VirtualClock>(
            platform::Date{2026, 12, 22}, platform::TimeOfDay{21, 30, 15, 50}));
        DoorInfo = DoorInfoRecord{};
        DoorInfo.Ansi = true;
        platform::Window(1, 1, 80, 24);
    }
    void TearDown() override {
        platform::UseClock(std::move(m_previous_clock));
        platform::ResetExitChain();
        platform::ThrowOnHalt(false);
    }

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

// Runs a door call that must end at a read with no key left; false when it returned instead.
template <typename Call>
bool StopsWaitingForAKey(Call call) {
    try {
        call();
    } catch (const platform::ProgramHalted&) {
        return true;
    }
    return false;
}
