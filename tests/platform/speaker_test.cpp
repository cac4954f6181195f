#include "platform/screen/speaker.h"

#include "platform/screen/console_state.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// The terminal bell rings in the console of the process, wherever the state that made it has
// gone since: a state moved elsewhere leaves no speaker pointing into the one it left.
TEST(TerminalBell, RingsInTheConsoleAfterItsStateHasMoved) {
    platform::ConsoleState first;
    platform::ConsoleState second = std::move(first);
    const int before = platform::TheConsole().bells_to_ring;
    second.speaker->Bell();
    second.speaker->Tone(440, 100);
    EXPECT_EQ(platform::TheConsole().bells_to_ring, before + 2);
    EXPECT_EQ(first.bells_to_ring, 0);
}

}  // namespace
