// Start-up of every program: the platform options (--comN=, --com=, --drive-X=, --help,
// --version) are taken off the argument list before the program's own command line is read, so
// a door command line such as "/PC:\BBS /N2" means what it meant under DOS; the terminal is set
// up (or the run is headless when standard input/output is the caller's link or not a
// terminal); signals are routed into the exit chain, and the terminal is restored at every end.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ProgramInfo {
    std::string_view name;     // "kivota", for messages
    std::string_view usage;    // the program's own switches, for --help
    bool takes_com_options = false;  // the door: --comN= and --com=
};

// Returns the program's own arguments (argv[1..] without the platform options). Prints the usage
// and exits 0 on --help; an unknown --option is an error with a usage line (exit code 2).
std::vector<std::string> StartProgram(const ProgramInfo& info, int argc, char** argv);

// True when the local screen and keyboard are not a terminal (nothing is drawn, no local keys).
bool Headless();

// The host line given for COMn (1-4) with --comN= or --com=, or empty when none; the default
// for a socket on standard input is "stdio".
std::string ComLineOption(int port);

// The platform options as given, for StartProgram and its tests. Every argument that begins
// with "--" is a platform option wherever it stands; the rest are the program's, in order.
// --comN= wins over --com= for its port, whichever comes first.
struct PlatformOptions {
    std::array<std::string, 4> com_lines;  // COM1-COM4; empty when not given
    std::vector<std::pair<char, std::string>> drive_directories;  // upper-case drive letters
    bool help = false;
    bool version = false;
    std::string error;  // why the options are refused ("unknown option --x"); empty when fine
    std::vector<std::string> program_arguments;
};
PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments, bool takes_com_options);

}  // namespace platform
