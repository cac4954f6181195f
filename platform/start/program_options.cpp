// The platform options' declarations and meaning, and the help and version text.
#include "platform/start/program_options.h"

#include "platform/lines/line_option.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view Version = "1.3";
constexpr size_t HelpColumn = 18;

constexpr OptionDeclaration ComOptions[] = {
    {"com1", "LINE", "--com1=LINE .. --com4=LINE",
     "the host line behind COM1 .. COM4:\n"
     "  stdio             standard input and output (the local screen is then headless)\n"
     "  fd:N              an inherited descriptor, a socket or a terminal\n"
     "  tcp:HOST:PORT     connect to a door server\n"
     "  listen:HOST:PORT  wait for one caller to connect (telnet on)\n"
     "  unix:PATH         connect to a UNIX-domain socket\n"
     "  DEVICE            a serial line such as /dev/ttyS0\n"
     "followed by \",telnet\" for telnet handling and \",utf8\" for a UTF-8 caller\n"
     "(default: every port is stdio when standard input is a socket; a\n"
     "DOOR32.SYS drop file names the caller's descriptor or stdio for COM1)"},
    {"com2", "LINE"},
    {"com3", "LINE"},
    {"com4", "LINE"},
    {"com", "LINE", "--com=LINE", "the same line for every COM port"},
    {"utf8", "", {}, "every COM port's line converts for a UTF-8 caller, as \",utf8\" does"},
    {"console",
     "",
     {},
     "the terminal is the sysop's local console with the hot keys, even when\n"
     "the door leads its session (started with exec, or by a BBS)"},
    {"headless",
     "",
     {},
     "no local screen and no hot keys, whatever the terminal\n"
     "(default: headless when the door leads the session of the terminal on\n"
     "its standard input, which a BBS then relays to the caller: every port\n"
     "without a line is that terminal, stdio)"},
};

constexpr OptionDeclaration CommonOptions[] = {
    {"drive-X", "DIR", "--drive-X=DIR",
     "the host directory that DOS drive X: stands for (default: the drive\n"
     "letter is dropped and the path starts at /)"},
    {"help", "", {}, "this list"},
    {"version", "", {}, "the program's name and version"},
};

// The program's own groups first (its names win), then the platform's: its COM options only
// for the door, all of them under one heading.
std::vector<OptionGroup> AllGroups(std::span<const OptionGroup> own_options,
                                   bool takes_com_options) {
    std::vector<OptionGroup> groups(own_options.begin(), own_options.end());
    if (takes_com_options) {
        groups.push_back({"Platform options:", HelpColumn, ComOptions});
        groups.push_back({"", HelpColumn, CommonOptions});
    } else {
        groups.push_back({"Platform options:", HelpColumn, CommonOptions});
    }
    return groups;
}

bool IsPlatformOption(const OptionDeclaration* declaration) {
    for (const std::span<const OptionDeclaration> table :
         {std::span<const OptionDeclaration>(ComOptions),
          std::span<const OptionDeclaration>(CommonOptions)})
        for (const OptionDeclaration& option : table)
            if (&option == declaration) return true;
    return false;
}

// The port number of "com1" .. "com4", 0 for "com" (every port), -1 for anything else.
int ComPortOf(std::string_view name) {
    if (name == "com") return 0;
    if (name.size() == 4 && name.substr(0, 3) == "com" && name[3] >= '1' && name[3] <= '4')
        return name[3] - '0';
    return -1;
}

std::string UsageLine(const ProgramInfo& info) {
    return "Usage: " + std::string(info.name) + " [--option=value ...] [arguments]";
}

}  // namespace

void PrintHelp(const ProgramInfo& info) {
    std::printf("%s\n\n", UsageLine(info).c_str());
    if (!info.usage.empty()) std::printf("%.*s\n\n", int(info.usage.size()), info.usage.data());
    if (!info.own_options.empty()) std::printf("%s\n", OptionsHelp(info.own_options).c_str());
    std::printf("%s", OptionsHelp(AllGroups({}, info.takes_com_options)).c_str());
}

void PrintVersion(const ProgramInfo& info) {
    std::printf("%.*s %.*s\n", int(info.name.size()), info.name.data(), int(Version.size()),
                Version.data());
}

PlatformOptions ParsePlatformOptions(const std::vector<std::string>& arguments,
                                     bool takes_com_options,
                                     std::span<const OptionGroup> own_options) {
    PlatformOptions options;
    const std::vector<OptionGroup> groups = AllGroups(own_options, takes_com_options);
    ParsedArguments parsed = ParseOptions(arguments, groups);
    options.error = parsed.error;
    options.program_arguments = std::move(parsed.operands);
    std::optional<std::string> every_port;
    for (GivenOption& given : parsed.options) {
        if (!options.error.empty()) break;
        if (!IsPlatformOption(given.declaration)) {
            options.own_options.push_back(std::move(given));
            continue;
        }
        const std::string& name = given.name;
        if (name == "help" || name == "version" || name == "utf8") {
            (name == "help"      ? options.help
             : name == "version" ? options.version
                                 : options.utf8) = true;
            continue;
        }
        if (name == "console" || name == "headless") {
            const LocalConsole choice =
                name == "console" ? LocalConsole::Terminal : LocalConsole::Headless;
            if (options.local_console != LocalConsole::Automatic && options.local_console != choice)
                options.error = "options --console and --headless exclude each other";
            options.local_console = choice;
            continue;
        }
        const std::string& value = given.values.front();
        std::string why_not;
        if (value.empty())
            options.error = "option --" + name + " needs a value";
        else if (name.rfind("drive-", 0) == 0)
            options.drive_directories.emplace_back(
                char(std::toupper(static_cast<unsigned char>(name.back()))), value);
        else if (!ParseLineOption(value, why_not))
            options.error = "option --" + name + ": " + why_not;
        else if (const int port = ComPortOf(name); port == 0)
            every_port = value;
        else
            options.com_lines[size_t(port - 1)] = value;
    }
    if (every_port)
        for (std::string& line : options.com_lines)
            if (line.empty()) line = *every_port;
    if (options.error.empty() && options.local_console == LocalConsole::Terminal)
        for (const std::string& line : options.com_lines) {
            std::string why_not;
            if (const std::optional<LineOption> option = ParseLineOption(line, why_not);
                option && option->OnStandardInputOutput()) {
                options.error =
                    "option --console: the terminal cannot be the local console and the caller's line " +
                    line + " at once";
                break;
            }
        }
    return options;
}

}  // namespace platform
