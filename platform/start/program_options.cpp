// The platform options off the command line, and the help and version text that lists them.
#include "platform/start/program_options.h"

#include "platform/lines/line_option.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view Version = "1.3";

constexpr std::string_view ComOptionsHelp =
    "  --com1=LINE .. --com4=LINE\n"
    "                  the host line behind COM1 .. COM4:\n"
    "                    stdio             standard input and output (the local screen is then headless)\n"
    "                    fd:N              an inherited descriptor, a socket or a terminal\n"
    "                    tcp:HOST:PORT     connect to a door server\n"
    "                    listen:HOST:PORT  wait for one caller to connect (telnet on)\n"
    "                    DEVICE            a serial line such as /dev/ttyS0\n"
    "                  followed by \",telnet\" for telnet handling and \",utf8\" for a UTF-8 caller\n"
    "                  (default: every port is stdio when standard input is a socket; a\n"
    "                  DOOR32.SYS drop file names the caller's descriptor or stdio for COM1)\n"
    "  --com=LINE      the same line for every COM port\n"
    "  --utf8          every COM port's line converts for a UTF-8 caller, as \",utf8\" does\n";

constexpr std::string_view CommonOptionsHelp =
    "  --drive-X=DIR   the host directory that DOS drive X: stands for (default: the drive\n"
    "                  letter is dropped and the path starts at /)\n"
    "  --help          this list\n"
    "  --version       the program's name and version\n";

// "name" and "value" of "--name=value"; no value when there is no "=".
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view option) {
    // The caller passes only arguments that begin with "--", so there are two characters to drop;
    // a bare "--" leaves an empty name.
    option.remove_prefix(2);
    const size_t equals = option.find('=');
    if (equals == std::string_view::npos)
        return {option, std::nullopt};
    // Only the first "=" splits, so a value may hold more of them. "--com1=" gives an empty value,
    // not a missing one, which is why "--utf8=" is refused as having a value.
    return {option.substr(0, equals), option.substr(equals + 1)};
}

// The port number of "com1" .. "com4", 0 for "com" (every port), -1 for anything else.
int ComPortOf(std::string_view name) {
    if (name == "com")
        return 0;
    // The length is tested first, so name[3] exists when it is read; "com5" and "com12" both end
    // as -1.
    if (name.size() == 4 && name.substr(0, 3) == "com" && name[3] >= '1' && name[3] <= '4')
        return name[3] - '0';
    return -1;
}

// Upper-cases the letter, so "drive-c" and "drive-C" both give 'C'. The casts keep a negative char
// out of isalpha and toupper, where it would be undefined.
std::optional<char> DriveOf(std::string_view name) {
    if (name.size() == 7 && name.substr(0, 6) == "drive-" && std::isalpha(static_cast<unsigned char>(name[6])))
        return char(std::toupper(static_cast<unsigned char>(name[6])));
    return std::nullopt;
}

std::string UsageLine(const ProgramInfo& info) {
    return "Usage: " + std::string(info.name) + " [--option=value ...] [arguments]";
}

}  // namespace

void PrintHelp(const ProgramInfo& info) {
    std::printf("%s\n\n", UsageLine(info).c_str());
    // A string_view need not end in a null, so the text is printed with its length as the
    // precision.
    if (!info.usage.empty())
        std::printf("%.*s\n\n", int(info.usage.size()), info.usage.data());
    std::printf("Platform options:\n");
    if (info.takes_com_options)
        std::printf("%.*s", int(ComOptionsHelp.size()), ComOptionsHelp.data());
    std::printf("%.*s", int(CommonOptionsHelp.size()), CommonOptionsHelp.data());
}

void PrintVersion(const ProgramInfo& info) {
    std::printf("%.*s %.*s\n", int(info.name.size()), info.name.data(), int(Version.size()), Version.data());
}

// Sorts the arguments in one pass and returns at the first error with the options filled only so
// far, so the caller must look at error before using anything else.
PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments, bool takes_com_options,
                                     std::span<const std::string_view> own_options) {
    PlatformOptions options;
    // Held back until the loop ends, so a --comN wins over --com whichever comes first.
    std::optional<std::string> every_port;
    for (const std::string& argument : arguments) {
        // Anything without "--" goes to the program in its original order, a single-dash argument
        // included.
        if (argument.rfind("--", 0) != 0) {
            options.program_arguments.push_back(argument);
            continue;
        }
        const auto [name, value] = SplitOption(argument);
        // The program's own options are matched before the platform's, so a program can claim a
        // name such as "help". The whole argument is passed on, value and all.
        if (std::find(own_options.begin(), own_options.end(), name) != own_options.end()) {
            options.program_arguments.push_back(argument);
            options.own_option_given = true;
            continue;
        }
        // For a program without COM options the port stays -1, so --com1 falls through to the
        // unknown-option error.
        const int port = takes_com_options ? ComPortOf(name) : -1;
        const std::optional<char> drive = DriveOf(name);
        if (takes_com_options && name == "utf8") {
            if (value) {
                options.error = "option --utf8 takes no value";
                return options;
            }
            options.utf8 = true;
        } else if (name == "help" || name == "version") {
            if (value) {
                options.error = "option --" + std::string(name) + " takes no value";
                return options;
            }
            (name == "help" ? options.help : options.version) = true;
        } else if (port >= 0 || drive) {
            if (!value || value->empty()) {
                options.error = "option --" + std::string(name) + " needs a value";
                return options;
            }
            std::string why_not;
            // Parsed here only to refuse a bad line early with its reason; the text itself is what
            // is stored. A drive's directory is not checked here.
            if (!drive && !ParseLineOption(*value, why_not)) {
                options.error = "option --" + std::string(name) + ": " + why_not;
                return options;
            }
            // A repeated --comN or --com replaces the earlier value, while each --drive-X is
            // appended in the order given.
            if (drive)
                options.drive_directories.emplace_back(*drive, *value);
            else if (port == 0)
                every_port = *value;
            else
                options.com_lines[port - 1] = *value;
        } else {
            options.error = "unknown option " + std::string(argument.substr(0, argument.find('=')));
            return options;
        }
    }
    // An empty line can only mean not given, since empty values were refused above. With
    // --com=stdio --com2=fd:3 the ports become stdio, fd:3, stdio, stdio.
    if (every_port)
        for (std::string& line : options.com_lines)
            if (line.empty())
                line = *every_port;
    return options;
}

}  // namespace platform
