// Start-up of every program: the options (the platform's and the program's own) are taken off
// the argument list before the program's own command line is read; the terminal is set up (or
// the run is headless when standard input/output is the caller's link or not a terminal);
// signals are routed into the exit chain, and the terminal is restored at every end.
#pragma once

#include "platform/start/program_options.h"

#include <string>
#include <vector>

namespace platform {

struct ProgramArguments {
    std::vector<std::string> operands;  // argv[1..] without the options, in order
    std::vector<GivenOption> options;   // the program's own long options, in order
};

// Returns the program's own arguments. Prints the usage and exits 0 on --help; an unknown
// --option is a one-line error naming it (exit code 2).
ProgramArguments StartProgram(const ProgramInfo& info, int argc, char** argv);

}  // namespace platform
