// The door configuration file (KIVOTA.CTL) and the door's command-line switches.
#pragma once

#include <string>
#include <string_view>

// The exit code after the notice that the configuration file is missing: 2, DOS's "file not
// found", the code every other unopenable file of the suite ends with, so a BBS or a script
// that logs door results can tell an unconfigured door from an orderly call.
constexpr int MissingConfigExitCode = 2;

// Sets the defaults, reads the configuration file, then the command line (DoorArguments). The
// call log starts as soon as the file's LOGFILE line (wherever it stands) is known, before any
// other line is acted on. An unknown keyword is told to the sysop (TellSysop) and the run goes
// on; a value a keyword cannot take stops the run (StopWithError, "Invalid parameter").
void ReadDoorConfig(std::string_view file_name);
// The runtime's error notice on the local screen: two bells, "ERROR: " + message, two bells,
// then a pause of 2000 ms; and the sysop's line (TellSysop) that says which file and line are at
// fault and what to do. Returns to its caller.
void ReportError(std::string_view message, std::string_view sysop_line);
// The runtime's fatal conditions: the notice, then the program ends with exit code 0 (through
// the exit chain, so DoorExit runs).
[[noreturn]] void StopWithError(std::string_view message, std::string_view sysop_line);

// For the notices that send the sysop to the configuration: the full path of the file read and
// the line that last set the keyword ("/srv/kivota/kivota.ctl line 4"), the path alone when no
// line did.
std::string ConfigPlaceOf(std::string_view keyword);
