// The platform options and the choice of console. The link is on standard input/output when a
// COM port's line is "stdio" (or fd:0 / fd:1); the local screen must then stay off the
// terminal, which belongs to the caller, so the run is headless. A door learns that only from
// its drop file, so its terminal console waits for the first wait before it draws anything.
#include "platform/program.h"
#include "platform/machine.h"

#include "platform/console.h"
#include "platform/dos_path.h"
#include "platform/exit_chain.h"
#include "platform/line_option.h"
#include "platform/stdio_line.h"
#include "platform/standard_error.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view Version = "1.3";

// One set of settings, kept in TheMachine(), is filled by StartProgram, changed by SetComLine and
// read by the port queries.
ComLineSettings& Lines() { return TheMachine().com_lines; }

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
    // The caller must have checked for the leading "--". The split is at the first "=", so a value
    // may contain more of them. "--com1=" yields an empty value, which differs from no value. Both
    // views point into the argument and live no longer than it does.
    option.remove_prefix(2);
    const size_t equals = option.find('=');
    if (equals == std::string_view::npos)
        return {option, std::nullopt};
    return {option.substr(0, equals), option.substr(equals + 1)};
}

// The port number of "com1" .. "com4", 0 for "com" (every port), -1 for anything else.
int ComPortOf(std::string_view name) {
    if (name == "com")
        return 0;
    if (name.size() == 4 && name.substr(0, 3) == "com" && name[3] >= '1' && name[3] <= '4')
        return name[3] - '0';
    return -1;
}

// The letter of "drive-X" in upper case, so "drive-c" gives 'C'; nothing for any other name. The
// casts matter because the cctype functions are undefined for negative char values.
std::optional<char> DriveOf(std::string_view name) {
    if (name.size() == 7 && name.substr(0, 6) == "drive-" && std::isalpha(static_cast<unsigned char>(name[6])))
        return char(std::toupper(static_cast<unsigned char>(name[6])));
    return std::nullopt;
}

std::string UsageLine(const ProgramInfo& info) {
    return "Usage: " + std::string(info.name) + " [--option=value ...] [arguments]";
}

void PrintHelp(const ProgramInfo& info) {
    std::printf("%s\n\n", UsageLine(info).c_str());
    // A string_view need not end in a null byte, so the length is passed with "%.*s".
    if (!info.usage.empty())
        std::printf("%.*s\n\n", int(info.usage.size()), info.usage.data());
    std::printf("Platform options:\n");
    if (info.takes_com_options)
        std::printf("%.*s", int(ComOptionsHelp.size()), ComOptionsHelp.data());
    std::printf("%.*s", int(CommonOptionsHelp.size()), CommonOptionsHelp.data());
}

bool StandardInputIsSocket() {
    struct stat status {};
    return fstat(STDIN_FILENO, &status) == 0 && S_ISSOCK(status.st_mode);
}

bool StandardInputOutputAreTerminals() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

// A console program on a terminal it cannot draw on would run blind, taking no keys: it says why
// and stops instead.
[[noreturn]] void StopOnUnusableTerminal(std::string_view name) {
    std::fprintf(stderr, "%s\n", UnusableTerminalNotice(name).c_str());
    std::exit(1);
}

// True for "stdio", "fd:0" and "fd:1", with or without suffixes; a line that does not parse counts
// as false.
bool IsStandardInputOutput(std::string_view line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    return option && (option->kind == LineOption::Kind::Stdio ||
                      (option->kind == LineOption::Kind::Descriptor && option->descriptor <= STDOUT_FILENO));
}

// A line with ",utf8" added when --utf8 asks for it on every port (an empty line stays empty).
std::string WithUtf8IfAsked(std::string line) {
    std::string why_not;
    const std::optional<LineOption> option = ParseLineOption(line, why_not);
    // Reads the shared --utf8 flag, so that flag must be set before any line passes through here.
    // With it set, "stdio" becomes "stdio,utf8", and a line that already asks for UTF-8 is left
    // alone.
    if (Lines().utf8 && option && !option->utf8)
        line += ",utf8";
    return line;
}

// The lines held for standard error go out once the terminal is the shell's again.
void StopConsoleAndWriteHeldLines() {
    StopConsole();
    WriteHeldStandardErrorLines();
}

// A caller's terminal handed over in cooked mode (as BBSes hand over a pseudo-terminal) would
// echo every key typed while the door reads its files, turn an Enter into LF and make Ctrl-C
// and Ctrl-\ signals: it goes raw before anything else is done.
void MakeGivenTerminalLinesRaw(const std::array<std::string, 4>& lines) {
    for (const std::string& line : lines) {
        std::string why_not;
        const std::optional<LineOption> option = ParseLineOption(line, why_not);
        if (!option) continue;
        if (option->kind == LineOption::Kind::Stdio)
            MakeTerminalRaw(STDIN_FILENO);
        else if (option->kind == LineOption::Kind::Descriptor)
            MakeTerminalRaw(option->descriptor);
    }
}

}  // namespace

// Stops at the first error and returns what was gathered so far, so a caller must look at error
// before using any other field.
PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments, bool takes_com_options,
                                     std::span<const std::string_view> own_options) {
    PlatformOptions options;
    // Held back until all arguments are read, so that order does not matter: "--com=stdio
    // --com1=/dev/ttyS0" gives COM1 the device and COM2 to COM4 stdio.
    std::optional<std::string> every_port;
    for (const std::string& argument : arguments) {
        // Only a leading "--" counts, so "/N2" and "-x" go to the program untouched.
        if (argument.rfind("--", 0) != 0) {
            options.program_arguments.push_back(argument);
            continue;
        }
        const auto [name, value] = SplitOption(argument);
        // The program's own names are looked up before the platform's, so they win if both use
        // one. The whole argument is kept, value included.
        if (std::find(own_options.begin(), own_options.end(), name) != own_options.end()) {
            options.program_arguments.push_back(argument);
            options.own_option_given = true;
            continue;
        }
        // For a program without COM options, "--com1=..." matches nothing below and is refused as
        // unknown.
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
            // An empty value is refused because an empty entry in com_lines means that the port
            // was not given.
            if (!value || value->empty()) {
                options.error = "option --" + std::string(name) + " needs a value";
                return options;
            }
            std::string why_not;
            // Parsed here only to refuse a bad line at once, with its reason. The text is what is
            // stored, and it is parsed again wherever its kind matters.
            if (!drive && !ParseLineOption(*value, why_not)) {
                options.error = "option --" + std::string(name) + ": " + why_not;
                return options;
            }
            // A repeated --comN replaces the earlier line; repeated drives are all kept, and
            // StartProgram applies them in order.
            if (drive)
                options.drive_directories.emplace_back(*drive, *value);
            else if (port == 0)
                every_port = *value;
            else
                options.com_lines[port - 1] = *value;
        } else {
            // The value is cut off, so "--foo=bar" is reported as "unknown option --foo".
            options.error = "unknown option " + std::string(argument.substr(0, argument.find('=')));
            return options;
        }
    }
    if (every_port)
        for (std::string& line : options.com_lines)
            if (line.empty())
                line = *every_port;
    return options;
}

std::vector<std::string> StartProgram(const ProgramInfo& info, int argc, char** argv) {
    NoteInheritedDescriptors();
    SetStandardErrorName(info.name);
    // min(argc, 1) skips the program name, yet gives an empty range when argc is 0.
    const PlatformOptions options =
        ParsePlatformOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), info.takes_com_options,
                             info.own_options);
    // Errors are checked before --help, so "--help --foo" ends with code 2 and prints no list.
    if (!options.error.empty()) {
        std::fprintf(stderr, "%.*s: %s (%.*s --help lists the options)\n", int(info.name.size()), info.name.data(),
                     options.error.c_str(), int(info.name.size()), info.name.data());
        std::exit(2);
    }
    if (options.help) {
        PrintHelp(info);
        std::exit(0);
    }
    if (options.version) {
        std::printf("%.*s %.*s\n", int(info.name.size()), info.name.data(), int(Version.size()), Version.data());
        std::exit(0);
    }
    // Comes after the early exits, so a run that only prints help, the version or an error leaves
    // the terminal's settings alone.
    MakeGivenTerminalLinesRaw(options.com_lines);
    for (const auto& [drive, directory] : options.drive_directories)
        SetDriveDirectory(drive, directory);

    // Must precede the loop below, since WithUtf8IfAsked reads it.
    Lines().utf8 = options.utf8;
    for (size_t port = 0; port < Lines().lines.size(); ++port) {
        // Recorded before the socket default is filled in. A drop file may thus replace a default
        // "stdio" through SetComLine, but not a line from the command line.
        Lines().given[port] = !options.com_lines[port].empty();
        Lines().lines[port] = WithUtf8IfAsked(options.com_lines[port]);
    }
    if (info.takes_com_options && StandardInputIsSocket())
        for (std::string& line : Lines().lines)
            if (line.empty())
                line = WithUtf8IfAsked("stdio");

    InstallSignalHandlers();
    bool link_on_standard_io = false;
    for (const std::string& line : Lines().lines)
        link_on_standard_io = link_on_standard_io || IsStandardInputOutput(line);
    // The order decides. A caller on standard input/output or a script's option rules out the
    // terminal, whatever it is. A door only arranges for its console to start later. Other
    // programs start theirs now; if that fails, they stop when both descriptors are terminals and
    // run headless otherwise, as when output is redirected to a file.
    if (link_on_standard_io || options.own_option_given)
        TheMachine().headless = true;
    else if (info.takes_com_options)
        TheMachine().headless = !StartTerminalConsoleAtFirstWait(info.name);
    else if (StartTerminalConsole())
        TheMachine().headless = false;
    else if (StandardInputOutputAreTerminals())
        StopOnUnusableTerminal(info.name);
    else
        TheMachine().headless = true;
    if (TheMachine().headless)
        StartHeadlessConsole();
    // Every end gives the terminal back through the console that runs, terminal or headless.
    SetTerminalRestore(StopConsoleAndWriteHeldLines);
    return options.program_arguments;
}

bool Headless() { return TheMachine().headless; }

// Ports count from 1 and the array from 0; a number outside 1 to 4 gives an empty string.
std::string ComLineOption(int port) {
    return port >= 1 && port <= 4 ? Lines().lines[port - 1] : std::string();
}

bool ComLineGiven(int port) {
    return port >= 1 && port <= 4 && Lines().given[size_t(port - 1)];
}

void SetComLine(int port, std::string_view line) {
    if (port < 1 || port > 4 || Lines().given[size_t(port - 1)])
        return;
    Lines().lines[size_t(port - 1)] = WithUtf8IfAsked(std::string(line));
    if (IsStandardInputOutput(line)) {
        // Headless is only ever switched on here: a later call naming another kind of line does
        // not bring the terminal console back.
        TheMachine().headless = true;
        KeepConsoleHeadless();
    }
}

// Being on the start-up list is not enough: F_GETFD fails for a number that has been closed since.
bool DescriptorInherited(int descriptor) {
    return std::find(TheMachine().inherited_descriptors.begin(), TheMachine().inherited_descriptors.end(), descriptor) !=
               TheMachine().inherited_descriptors.end() &&
           fcntl(descriptor, F_GETFD) >= 0;
}

// Replaces the earlier list rather than adding to it. If /proc/self/fd cannot be opened the list
// stays empty, and DescriptorInherited is then false for every number.
void NoteInheritedDescriptors() {
    TheMachine().inherited_descriptors.clear();
    DIR* directory = opendir("/proc/self/fd");
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) {
        const int descriptor = std::atoi(entry->d_name);
        // The digit test skips "." and "..", which atoi would turn into 0, the number of standard
        // input. The descriptor opendir itself uses also shows up in the listing and is left out,
        // as it closes with the directory.
        if (std::isdigit(static_cast<unsigned char>(entry->d_name[0])) && descriptor != dirfd(directory))
            TheMachine().inherited_descriptors.push_back(descriptor);
    }
    closedir(directory);
}

}  // namespace platform
