// Every test case runs on a machine as a program starts with it, so no case sees what an
// earlier one left in the console, the ports, the clock or the exit chain, whatever order they
// run in. A stop (platform::Halt) throws ProgramHalted unless the case says otherwise: a stop
// that ended the test process would end it with the stop's exit code, 0 for most stops, and
// CTest would count a case that never reached its checks as passed. The speaker records.
#pragma once

#include "halt_throws.h"
#include "recording_speaker.h"

#include "platform/start/machine.h"

inline void UseFreshTestMachine() {
    platform::UseFreshMachine();
    ThrowOnHalt(true);
    RecordSpeaker();
}
