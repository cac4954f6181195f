// The host lines behind COM1-COM4: as the command line gave them (--comN=, --com=, --utf8, or
// standard input/output for a door started on a socket), and as a drop file names them in place
// of the default. Kept by the machine; a port takes its line when it is first used.
#pragma once

#include "platform/start/program_options.h"

#include <string>
#include <string_view>

namespace platform {

// The command line's lines for every port. A door that leads the session of the terminal on its
// standard input (a BBS made the terminal and relays it to the caller) has the ports left take
// that terminal, and a drop file changes none of them; a door on a socket takes standard
// input/output for the ports left. A caller's terminal among the lines is made raw at once.
void TakeComLineOptions(const PlatformOptions& options, bool takes_com_options);

// The host line given for COMn (1-4) with --comN= or --com=, or empty when none; the default
// for a socket on standard input is "stdio".
std::string ComLineOption(int port);

// True when COMn's (1-4) line was settled before the drop file: given with --comN= or --com=
// (the sysop said where the caller is), or the terminal of the BBS that started the door.
bool ComLineSettled(int port);

// True when some port's line is standard input/output (stdio, fd:0 or fd:1): the terminal is
// then the caller's.
bool ComLineOnStandardInputOutput();

// The host line a drop file names for COMn (1-4), in place of the default: a DOOR32.SYS hands
// the caller over as an inherited descriptor or on standard input/output. A settled line stays.
// Takes effect when the port is first used, so it must come before the link opens. A drop file
// cannot hand the terminal of the sysop's console to the caller: false, and the port keeps its
// line, when the line is that terminal and the console is on it. (A terminal of a BBS has made
// the run headless from the start, and its ports are settled.)
bool SetComLine(int port, std::string_view line);

}  // namespace platform
