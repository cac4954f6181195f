// The door runtime's start-up steps in-process: the headless door of DoorFixture (virtual
// clock, stops thrown as ProgramHalted), an empty command line and a temporary directory as the
// current directory.
#pragma once

#include "doorrt/config/door_arguments.h"
#include "support/door_fixture.h"
#include "support/halt_throws.h"
#include "support/temporary_directory.h"

#include <optional>
#include <string>

class RuntimeFixture : public DoorFixture {
protected:
    RuntimeFixture() { DoorArguments.clear(); }
    ~RuntimeFixture() override { DoorArguments.clear(); }

    // The exit code when the step stopped the program, nothing when it returned.
    template <typename Step>
    std::optional<int> HaltOf(Step step) {
        try {
            step();
        } catch (const ProgramHalted& halted) {
            return halted.exit_code;
        }
        return std::nullopt;
    }

    // Every row of the screen without its trailing blanks, each ended by "\n".
    static std::string ScreenText() {
        std::string text;
        for (int row = 0; row < platform::Screen().Rows(); ++row)
            text += Row(row) + "\n";
        return text;
    }

    static int64_t PausedMs() { return Clock().ElapsedMs(); }

    TemporaryDirectory m_directory;
};
