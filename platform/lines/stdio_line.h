// The caller on inherited descriptors: standard input and output, as a Linux BBS hands a native
// door its caller, or one descriptor it passes (a socket or a terminal). A BBS gives the door a
// pseudo-terminal in cooked mode, so a line on a terminal puts it into raw mode itself (no
// echo, no line editing, no signals from keys, bytes passed through unchanged both ways) and
// restores the settings it found at the end of the program.
#pragma once

#include "platform/lines/host_line.h"

namespace platform {

std::unique_ptr<HostLine> OpenStdioLine();
std::unique_ptr<HostLine> OpenDescriptorLine(int descriptor);

// Raw mode for a terminal descriptor that is (or will be) the caller's line, with its settings
// restored at the end of the program; nothing for a descriptor that is no terminal or is raw
// already. StartProgram calls it for a line given on the command line before anything else
// happens, so that keys the caller types while the door starts are neither echoed by the
// terminal nor changed (CR to LF), and Ctrl-C or Ctrl-\ raise no signal.
void MakeTerminalRaw(int descriptor);

// True for a terminal whose output is passed on unchanged (no LF to CR LF): a line written to it
// must end in CR LF itself.
bool RawTerminalOutput(int descriptor);

}  // namespace platform
