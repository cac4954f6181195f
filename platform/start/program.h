// Start-up of every program: the platform options are taken off the argument list before the
// program's own command line is read; the terminal is set up (or the run is headless when
// standard input/output is the caller's link or not a terminal); signals are routed into the
// exit chain, and the terminal is restored at every end.
#pragma once

#include "platform/start/program_options.h"

#include <string>
#include <vector>

namespace platform {

// Returns the program's own arguments (argv[1..] without the platform options). Prints the usage
// and exits 0 on --help; an unknown --option is a one-line error naming it (exit code 2).
std::vector<std::string> StartProgram(const ProgramInfo& info, int argc, char** argv);

}  // namespace platform
