// The platform options of every program (--comN=, --com=, --utf8, --drive-X=, --help,
// --version), taken off the argument list before the program's own command line is read, so a
// door command line such as "/PC:\BBS /N2" means what it meant under DOS; and the help and
// version text that lists them.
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

// --help's text on standard output: the usage line, the program's own switches and the
// platform options it takes.
void PrintHelp(const ProgramInfo& info);
// --version's line on standard output: the program's name and version.
void PrintVersion(const ProgramInfo& info);

}  // namespace platform
