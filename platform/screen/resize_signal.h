// The terminal's window-size change (SIGWINCH) as a descriptor that becomes readable, so that a
// wait for a key wakes up and the screen is redrawn for the new size at once. The handler only
// writes a byte to a pipe; the screen is redrawn outside it.
#pragma once

namespace platform {

// Installs the handler on first use; -1 when no pipe could be made.
int ResizeDescriptor();
// Empties the pipe; true when a resize had come.
bool TakeResizeSignals();

}  // namespace platform
