// The caller on inherited descriptors: standard input and output, as a Linux BBS hands a native
// door its caller, or one descriptor it passes (a socket or a terminal). A BBS gives the door a
// pseudo-terminal in cooked mode, so a line on a terminal puts it into raw mode itself (no
// echo, no line editing, no signals from keys, bytes passed through unchanged both ways) and
// restores the settings it found at the end of the program.
#pragma once

#include "platform/host_line.h"

namespace platform {

std::unique_ptr<HostLine> OpenStdioLine();
std::unique_ptr<HostLine> OpenDescriptorLine(int descriptor);

}  // namespace platform
