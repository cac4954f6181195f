// The door configuration file (KIVOTA.CTL) and the door's command-line switches.
#pragma once

#include <string_view>

// The exit code after the notice that the configuration file is missing: 2, DOS's "file not
// found", the code every other unopenable file of the suite ends with, so a BBS or a script
// that logs door results can tell an unconfigured door from an orderly call.
constexpr int MissingConfigExitCode = 2;

// Sets the defaults, reads the configuration file, then the command line (DoorArguments).
void ReadDoorConfig(std::string_view file_name);
// The runtime's error notice on the local screen: two bells, "ERROR: " + message, two bells,
// then a pause of 2000 ms. Returns to its caller.
void ReportError(std::string_view message);
// The runtime's fatal conditions: the notice, then the program ends with exit code 0 (through
// the exit chain, so DoorExit runs).
[[noreturn]] void StopWithError(std::string_view message);
