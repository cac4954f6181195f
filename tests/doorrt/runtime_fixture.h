// In-process runs of the door runtime's start-up steps: a fresh DoorInfo and command line, the
// headless console, a virtual clock (the 2-second notices pass at once) and a temporary
// directory as the current directory; a stop of the program throws ProgramHalted.
#pragma once

#include "doorrt/door_arguments.h"
#include "doorrt/door_info.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/exit_chain.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class RuntimeFixture : public testing::Test {
protected:
    RuntimeFixture() {
        DoorInfo = DoorInfoRecord{};
        DoorArguments.clear();
        platform::StartHeadlessConsole();
        auto clock = std::make_unique<platform::VirtualClock>();
        m_clock = clock.get();
        m_previous_clock = platform::UseClock(std::move(clock));
        platform::ThrowOnHalt(true);
    }
    ~RuntimeFixture() override {
        platform::ThrowOnHalt(false);
        platform::UseClock(std::move(m_previous_clock));
    }

    // The exit code when the step stopped the program, nothing when it returned.
    template <typename Step>
    std::optional<int> HaltOf(Step step) {
        try {
            step();
        } catch (const platform::ProgramHalted& halted) {
            return halted.exit_code;
        }
        return std::nullopt;
    }

    std::string ScreenText() const {
        std::string text;
        for (int row = 0; row < platform::Screen().Rows(); ++row) {
            std::string line(platform::Screen().RowText(row));
            line.erase(line.find_last_not_of(' ') + 1);
            text += line + "\n";
        }
        return text;
    }

    int64_t PausedMs() const { return m_clock->ElapsedMs(); }

    TemporaryDirectory m_directory;

private:
    platform::VirtualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previous_clock;
};
