// kivota --check: KIVOTA.CTL, the door's command line and the board looked at as a run with the
// same arguments would use them, without a call: every problem listed with its file (and line)
// and what to do, then exit code 0 when nothing is wrong and 1 otherwise.
#pragma once

#include "platform/start/option_parser.h"

#include <span>

// The door's one long option, --check, for the option parser and --help.
std::span<const platform::OptionGroup> DoorOptionGroups();

// DoorArguments must be set.
[[noreturn]] void RunDoorCheck();
