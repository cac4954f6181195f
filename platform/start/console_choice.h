// The console a program starts with. The link is on standard input/output when a COM port's
// line is "stdio" (or fd:0 / fd:1): given so, or because the door leads the session of its
// terminal, which a BBS made and relays to the caller. The local screen must then stay off the
// terminal, which belongs to the caller, so the run is headless; so is a door given --headless.
// A door's terminal console starts at its first wait. A console program on a terminal it cannot
// draw on stops with the reason; a run without a terminal is headless.
#pragma once

#include "platform/start/program_options.h"

namespace platform {

// Starts the program's console (headless when run_headless) and has every end of the program
// give the terminal back through it.
void ChooseConsole(const ProgramInfo& info, bool run_headless);

}  // namespace platform
