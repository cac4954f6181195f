// The console a program starts with. The link is on standard input/output when a COM port's
// line is "stdio" (or fd:0 / fd:1); the local screen must then stay off the terminal, which
// belongs to the caller, so the run is headless. A door learns that only from its drop file, so
// its terminal console waits for the first wait before it draws anything. A console program on
// a terminal it cannot draw on stops with the reason; a run without a terminal is headless.
#pragma once

#include "platform/start/program_options.h"

namespace platform {

// Starts the program's console (headless when run_headless) and has every end of the program
// give the terminal back through it.
void ChooseConsole(const ProgramInfo& info, bool run_headless);

}  // namespace platform
