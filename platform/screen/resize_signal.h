// The terminal's window-size change (SIGWINCH) and the job-control stop (SIGTSTP) as a
// descriptor that becomes readable, so that a wait for a key wakes up and the screen is redrawn
// for the new size at once, or the terminal given back before the program stops. The handlers
// only count and write a byte to a pipe; the work is done outside them. Both are ours before
// curses starts, so that curses installs neither: its stop handler would be switched off and on
// around every refresh, two system calls each time.
#pragma once

namespace platform {

// Installs the handler on first use; -1 when no pipe could be made.
int ResizeDescriptor();
// Empties the pipe; true when a resize had come.
bool TakeResizeSignals();
// How many resizes have come so far: a drawing that sees the number move asks the terminal
// its size, and no drawing asks it otherwise.
int ResizeCount();
// True once for each stop asked for since the last call.
bool TakeStopRequest();

}  // namespace platform
