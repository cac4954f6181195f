// The platform options of every program (--comN, --com, --utf8, --console, --headless,
// --drive-X, --help, --version),
// parsed with the program's own long options by the one option parser before the program's
// own command line is read, so a door command line such as "/PC:\BBS /N2" means what it meant
// under DOS; and the help and version text that lists them all.
#pragma once

#include "platform/start/option_parser.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct ProgramInfo {
    std::string_view name;   // "kivota", for messages
    std::string_view usage;  // the program's own switches, for --help
    // The door: --comN, --com and --utf8; its terminal console starts at its first wait.
    bool takes_com_options = false;
    // The program's own long options ("list" for --list), listed in --help before the platform
    // options. A run given any of them is a script's: headless, with no terminal needed.
    std::span<const OptionGroup> own_options = {};
};

// The platform options as given, for StartProgram and its tests. --comN wins over --com for its
// port, whichever comes first.
// Where the door's local screen and keyboard are: decided at start (the terminal on standard
// input and output, unless it is the caller's), or settled with --console or --headless.
enum class LocalConsole { Automatic, Terminal, Headless };

struct PlatformOptions {
    std::array<std::string, 4> com_lines;  // COM1-COM4; empty when not given
    LocalConsole local_console = LocalConsole::Automatic;
    std::vector<std::pair<char, std::string>> drive_directories;  // upper-case drive letters
    bool utf8 = false;  // --utf8: every port's line converts for a UTF-8 caller
    bool help = false;
    bool version = false;
    std::string error;  // why the options are refused ("unknown option --x"); empty when fine
    std::vector<std::string> program_arguments;  // the arguments that are not options, in order
    std::vector<GivenOption> own_options;        // the program's own options, in order
};
PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments,
                                     bool takes_com_options,
                                     std::span<const OptionGroup> own_options = {});

// --help's text on standard output: the usage line, the program's own switches and options and
// the platform options it takes.
void PrintHelp(const ProgramInfo& info);
// --version's line on standard output: the program's name and version.
void PrintVersion(const ProgramInfo& info);

}  // namespace platform
