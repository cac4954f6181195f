// The test hook that starts a program on the host clock with its pauses skipped, so that tests
// of whole programs (the door under a pseudo-terminal, MORVEK starting the door) do not sit out
// the countdowns, dots and notices the programs pause for. It is the environment variable
// KIVOTA_TEST_CLOCK: "skip-pauses" skips them, unset or empty keeps the host clock as it is.
// A process's environment comes only from whoever starts it (the BBS, cron, a test), never
// from the caller, whose bytes reach nothing but the door's input: no caller can hurry a door.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* TestClockVariable = "KIVOTA_TEST_CLOCK";

// Installs the clock the hook asks for. False, with the reason, for a value it does not know:
// a misspelt hook is an error rather than a slow test run on the host clock.
bool UseTestClockOfEnvironment(std::string& why_not);

}  // namespace platform
