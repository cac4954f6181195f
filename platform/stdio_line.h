// The caller on standard input and output, as a Linux BBS hands a native door its caller. A
// BBS gives the door a pseudo-terminal in cooked mode, so the line puts a terminal into raw
// mode itself (no echo, no line editing, no signals from keys, bytes passed through unchanged
// both ways) and restores the settings it found at the end of the program.
#pragma once

#include "platform/host_line.h"

namespace platform {

std::unique_ptr<HostLine> OpenStdioLine();

}  // namespace platform
