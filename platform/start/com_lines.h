// The host lines behind COM1-COM4: as the command line gave them (--comN=, --com=, --utf8, or
// standard input/output for a door started on a socket), and as a drop file names them in place
// of the default. Kept by the machine; a port takes its line when it is first used.
#pragma once

#include "platform/start/program_options.h"

#include <string>
#include <string_view>

namespace platform {

// The command line's lines for every port: a caller's terminal among them is made raw at once,
// and a door on a socket with no line given takes standard input/output for the ports left.
void TakeComLineOptions(const PlatformOptions& options, bool takes_com_options);

// The host line given for COMn (1-4) with --comN= or --com=, or empty when none; the default
// for a socket on standard input is "stdio".
std::string ComLineOption(int port);

// True when the command line gave COMn (1-4) its line with --comN= or --com=: the sysop said
// where the caller is, whatever the drop file says.
bool ComLineGiven(int port);

// True when some port's line is standard input/output (stdio, fd:0 or fd:1): the terminal is
// then the caller's.
bool ComLineOnStandardInputOutput();

// The host line a drop file names for COMn (1-4), in place of the default: a DOOR32.SYS hands
// the caller over as an inherited descriptor or on standard input/output. A line given with
// --comN= or --com= stays. Takes effect when the port is first used, so it must come before the
// link opens. A line on standard input/output makes the run headless from here on: the door's
// terminal console starts only at its first wait, so nothing has been drawn on the caller's
// terminal yet.
void SetComLine(int port, std::string_view line);

}  // namespace platform
