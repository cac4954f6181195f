// Start-up of every program: the platform options (--comN=, --com=, --drive-X=, --help,
// --version) are taken off the argument list before the program's own command line is read, so
// a door command line such as "/PC:\BBS /N2" means what it meant under DOS; the terminal is set
// up (or the run is headless when standard input/output is the caller's link or not a
// terminal); signals are routed into the exit chain, and the terminal is restored at every end.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ProgramInfo {
    std::string_view name;     // "kivota", for messages
    std::string_view usage;    // the program's own switches, for --help
    // The door: --comN=, --com= and --utf8; its terminal console starts at its first wait.
    bool takes_com_options = false;
    // Long options that are the program's own ("list" for --list): they stay in its arguments,
    // in order, and a run given any of them is a script's: headless, with no terminal needed.
    std::span<const std::string_view> own_options = {};
};

// Returns the program's own arguments (argv[1..] without the platform options). Prints the usage
// and exits 0 on --help; an unknown --option is a one-line error naming it (exit code 2).
std::vector<std::string> StartProgram(const ProgramInfo& info, int argc, char** argv);

// True when the local screen and keyboard are not a terminal (nothing is drawn, no local keys).
bool Headless();

// The host line given for COMn (1-4) with --comN= or --com=, or empty when none; the default
// for a socket on standard input is "stdio".
std::string ComLineOption(int port);

// True when the command line gave COMn (1-4) its line with --comN= or --com=: the sysop said
// where the caller is, whatever the drop file says.
bool ComLineGiven(int port);

// The host line a drop file names for COMn (1-4), in place of the default: a DOOR32.SYS hands
// the caller over as an inherited descriptor or on standard input/output. A line given with
// --comN= or --com= stays. Takes effect when the port is first used, so it must come before the
// link opens. A line on standard input/output makes the run headless from here on: the door's
// terminal console starts only at its first wait, so nothing has been drawn on the caller's
// terminal yet.
void SetComLine(int port, std::string_view line);

// True when the number is a descriptor the program was given when it started and has still
// open: a handle a BBS passed on. A number the program has since opened itself (its signal
// pipe, a file) is not one, whatever a drop file says.
bool DescriptorInherited(int descriptor);
// Notes the descriptors open now as the ones the program was given; StartProgram does this
// first thing (in-process tests after they open the descriptors they hand over).
void NoteInheritedDescriptors();

// The platform options as given, for StartProgram and its tests. Every argument that begins
// with "--" is a platform option wherever it stands; the rest are the program's, in order.
// --comN= wins over --com= for its port, whichever comes first.
struct PlatformOptions {
    std::array<std::string, 4> com_lines;  // COM1-COM4; empty when not given
    std::vector<std::pair<char, std::string>> drive_directories;  // upper-case drive letters
    bool utf8 = false;  // --utf8: every port's line converts for a UTF-8 caller
    bool help = false;
    bool version = false;
    std::string error;  // why the options are refused ("unknown option --x"); empty when fine
    std::vector<std::string> program_arguments;
    bool own_option_given = false;
};
PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments, bool takes_com_options,
                                     std::span<const std::string_view> own_options = {});

}  // namespace platform
