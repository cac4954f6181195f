// Lines for the sysop on standard error, "kivota: " and the text, for the notices a run under a
// BBS would otherwise leave no trace of (a BBS that runs its doors on standard I/O or a socket
// has no local screen anyone sees, but keeps what a door writes to standard error). While the
// local screen is drawn on a terminal the lines are held until the terminal is given back at the
// end of the run: written at once they would land inside the drawn screen and vanish with it.
// Every line goes out as UTF-8 with its control characters shown as escapes (VisibleUtf8): what
// a caller put into a drop file's name must not act on the sysop's terminal.
#pragma once

#include <string_view>

namespace platform {

// The program's name before every line; StartProgram sets it.
void SetStandardErrorName(std::string_view program_name);
void WriteStandardErrorLine(std::string_view line);
// The line as it is given (no name before it), written at once: for what is said before the
// screen is drawn or after the terminal is restored.
void WriteStandardErrorNow(std::string_view line);
// The held lines, once the terminal is back in its own mode; part of the terminal restore.
void WriteHeldStandardErrorLines();

}  // namespace platform
