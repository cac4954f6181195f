#include "platform/start/program.h"

#include "platform/start/com_lines.h"
#include "platform/start/exit_chain.h"
#include "platform/start/headless.h"
#include "support/child_process.h"
#include "support/halt_throws.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

using platform::ParsePlatformOptions;
using platform::PlatformOptions;

namespace {

using Lines = std::array<std::string, 4>;
using Arguments = std::vector<std::string>;

// The last value says whether the program has COM ports: the door's help lists the --com options
// and the manager's does not.
const platform::ProgramInfo Door{"kivota", "  /Nx  node number", true};
const platform::ProgramInfo Manager{"morvek", "  /P  purge", false};

struct StartResult {
    int exit_code;
    std::string output;  // standard output and standard error together
};

// StartProgram in a child whose standard input is `input` (and output a pipe), then `after`.
StartResult StartInChild(
    const platform::ProgramInfo& info, Arguments arguments, int input,
    const std::function<void()>& after = [] {}) {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    const pid_t child = StartChild([&] {
        dup2(input, STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        std::vector<char*> argv{const_cast<char*>(info.name.data())};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        ThrowOnHalt(false);
        platform::StartProgram(info, int(argv.size()), argv.data());
        after();
        platform::Halt(0);
    });
    close(output[1]);
    std::string text = ReadUntilEnd(output[0]);
    close(output[0]);
    return {WaitForChild(child), text};
}

}  // namespace

TEST(ParsePlatformOptions, TakesThePlatformOptionsOffTheArguments) {
    const struct {
        Arguments arguments;
        bool takes_com_options;
        Lines com_lines;
        Arguments program_arguments;
    } cases[] = {
        {{"--com1=stdio", "/PC:\\BBS", "/N2"}, true, {"stdio", "", "", ""}, {"/PC:\\BBS", "/N2"}},
        {{"/PC:\\BBS", "--com=tcp:127.0.0.1:2323"},
         true,
         {"tcp:127.0.0.1:2323", "tcp:127.0.0.1:2323", "tcp:127.0.0.1:2323", "tcp:127.0.0.1:2323"},
         {"/PC:\\BBS"}},
        {{"--com2=fd:3", "--com=stdio"}, true, {"stdio", "fd:3", "stdio", "stdio"}, {}},
        {{"--com=stdio", "--com4=/dev/ttyS0,utf8"},
         true,
         {"stdio", "stdio", "stdio", "/dev/ttyS0,utf8"},
         {}},
        {{"--com1", "fd:3", "/N2", "--com", "stdio"},
         true,
         {"fd:3", "stdio", "stdio", "stdio"},
         {"/N2"}},
        {{"--com2=stdio", "--", "--com1=stdio", "/N2"},
         true,
         {"", "stdio", "", ""},
         {"--com1=stdio", "/N2"}},
        {{"-?", "/p", "?"}, false, {}, {"-?", "/p", "?"}},
    };
    for (const auto& c : cases) {
        const PlatformOptions options = ParsePlatformOptions(c.arguments, c.takes_com_options);
        EXPECT_EQ(options.error, "") << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.com_lines, c.com_lines) << testing::PrintToString(c.arguments);
        EXPECT_EQ(options.program_arguments, c.program_arguments)
            << testing::PrintToString(c.arguments);
    }
}

TEST(ParsePlatformOptions, TheProgramsOwnLongOptionsAreKeptApartInOrder) {
    constexpr platform::OptionDeclaration own[] = {
        {"add", "FILE"}, {"title", "TEXT"}, {"utf8", ""}};
    const platform::OptionGroup groups[] = {{"", 20, own}};
    const PlatformOptions options = ParsePlatformOptions(
        {"--add", "-", "--drive-c", "/srv", "--title", "--version notes", "--utf8", "/P"}, false,
        groups);
    EXPECT_EQ(options.error, "");
    ASSERT_EQ(options.own_options.size(), 3u);
    EXPECT_EQ(options.own_options[0].values, Arguments{"-"});
    EXPECT_EQ(options.own_options[1].values, Arguments{"--version notes"});
    EXPECT_EQ(options.own_options[2].name, "utf8");
    EXPECT_FALSE(options.version);
    EXPECT_FALSE(options.utf8) << "the program's own --utf8 is not the line option";
    EXPECT_EQ(options.program_arguments, Arguments{"/P"});
    EXPECT_EQ(options.drive_directories,
              (std::vector<std::pair<char, std::string>>{{'C', "/srv"}}));
    // Without them the same arguments are refused, and a DOS command line gives none.
    EXPECT_EQ(ParsePlatformOptions({"--add", "-"}, false).error, "unknown option --add");
    EXPECT_TRUE(ParsePlatformOptions({"/P"}, false, groups).own_options.empty());
}

TEST(ParsePlatformOptions, DriveDirectoriesHelpAndVersion) {
    const PlatformOptions options = ParsePlatformOptions(
        {"--drive-c=/srv/bbs", "/PC:\\BBS", "--drive-D=/mnt/d", "--help", "--version"}, false);
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.drive_directories,
              (std::vector<std::pair<char, std::string>>{{'C', "/srv/bbs"}, {'D', "/mnt/d"}}));
    EXPECT_TRUE(options.help);
    EXPECT_TRUE(options.version);
    EXPECT_EQ(options.program_arguments, Arguments{"/PC:\\BBS"});
}

TEST(ParsePlatformOptions, RefusesWhatItDoesNotKnow) {
    const struct {
        Arguments arguments;
        bool takes_com_options;
        std::string error;
    } cases[] = {
        {{"--bogus=1"}, true, "unknown option --bogus"},
        {{"/N2", "--verbose"}, true, "unknown option --verbose"},
        {{"--com1=stdio"}, false, "unknown option --com1"},
        {{"--com5=stdio"}, true, "unknown option --com5"},
        {{"--drive-cd=/x"}, false, "unknown option --drive-cd"},
        {{"--com1="}, true, "option --com1 needs a value"},
        {{"--drive-c="}, false, "option --drive-c needs a value"},
        {{"--drive-c"}, false, "option --drive-c needs DIR after it"},
        {{"--com3"}, true, "option --com3 needs LINE after it"},
        {{"--help=me"}, false, "option --help takes no value"},
        {{"--com2=serial"},
         true,
         "option --com2: unknown line \"serial\" (stdio, fd:N, tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a "
         "device path, then ,telnet or ,utf8)"},
        {{"--com1=unix:"},
         true,
         "option --com1: unknown line \"unix:\" (stdio, fd:N, tcp:HOST:PORT, listen:HOST:PORT, unix:PATH or a "
         "device path, then ,telnet or ,utf8)"},
        {{"--com=stdio,raw"}, true, "option --com: unknown line suffix \",raw\" (telnet or utf8)"},
        {{"--headless"}, false, "unknown option --headless"},
        {{"--console=yes"}, true, "option --console takes no value"},
        {{"--console", "--headless"}, true, "options --console and --headless exclude each other"},
        {{"--headless", "--console"}, true, "options --console and --headless exclude each other"},
        {{"--com1=stdio", "--console"},
         true,
         "option --console: the terminal cannot be the local console and the caller's line stdio at once"},
        {{"--console", "--com=fd:1,telnet"},
         true,
         "option --console: the terminal cannot be the local console and the caller's line fd:1,telnet at once"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePlatformOptions(c.arguments, c.takes_com_options).error, c.error)
            << testing::PrintToString(c.arguments);
}

TEST(StartProgram, HelpListsTheOptionsAndEndsWithZero) {
    // The null device is neither a terminal nor a socket, so neither the console nor a link on
    // standard input comes into play.
    const int input = open("/dev/null", O_RDONLY);
    const StartResult door = StartInChild(Door, {"--help"}, input);
    EXPECT_EQ(door.exit_code, 0);
    EXPECT_NE(door.output.find("/Nx  node number"), std::string::npos) << door.output;
    EXPECT_NE(door.output.find("--com1=LINE"), std::string::npos);
    EXPECT_NE(door.output.find("--drive-X=DIR"), std::string::npos);
    const StartResult manager = StartInChild(Manager, {"--help"}, input);
    EXPECT_EQ(manager.output.find("--com"), std::string::npos) << "the manager has no COM ports";
    const StartResult version = StartInChild(Manager, {"--version"}, input);
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, "morvek 1.3\n");
    close(input);
}

TEST(StartProgram, UnknownOptionIsAOneLineError) {
    const int input = open("/dev/null", O_RDONLY);
    const StartResult result = StartInChild(Door, {"/PC:\\BBS", "--colour=red"}, input);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.output, "kivota: unknown option --colour (kivota --help lists the options)\n");
    close(input);
}

TEST(StartProgram, SocketOnStandardInputIsTheLinkOnEveryPortAndTheRunHeadless) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const StartResult result = StartInChild(Door, {"--com3=tcp:127.0.0.1:1"}, ends[0], [] {
        // Runs in the child once StartProgram has returned. Ports are numbered from 1 here, while
        // com_lines starts at index 0. COM3 keeps the line it was given and the other three fall
        // back to stdio, the socket.
        std::printf("%d %s %s %s %s\n", platform::Headless(), platform::ComLineOption(1).c_str(),
                    platform::ComLineOption(2).c_str(), platform::ComLineOption(3).c_str(),
                    platform::ComLineOption(4).c_str());
    });
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.output, "1 stdio stdio tcp:127.0.0.1:1 stdio\n");
    close(ends[0]);
    close(ends[1]);
}

// On a terminal the console takes it, unless the link is standard input/output, the door leads
// the terminal's session (a BBS made the terminal and relays it to the caller) or --headless
// says so; --console keeps it on the terminal of a session the door leads. Either way the
// terminal is in its normal mode again after the program, whether it halted or returned.
TEST(StartProgram, TerminalIsTheLocalScreenUnlessItIsTheLink) {
    const struct {
        Arguments arguments;
        bool halts;
        bool headless;
        bool leads_session = false;
    } cases[] = {{{}, true, false},
                 {{}, false, false},
                 {{"--com1=stdio"}, true, true},
                 {{"--com2=fd:0,telnet"}, false, true},
                 {{"--headless"}, true, true},
                 {{}, true, true, true},
                 {{}, false, true, true},
                 {{"--com1=fd:9"}, true, true, true},
                 {{"--console"}, true, false, true}};
    for (const auto& c : cases) {
        int master = -1, slave = -1;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        Arguments arguments = c.arguments;
        const pid_t child = StartChild([&] {
            setsid();
            if (c.leads_session) ioctl(slave, TIOCSCTTY, 0);
            setenv("TERM", "xterm", 1);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDOUT_FILENO);
            std::vector<char*> argv{const_cast<char*>("kivota")};
            for (std::string& argument : arguments)
                argv.push_back(argument.data());
            ThrowOnHalt(false);
            platform::StartProgram(Door, int(argv.size()), argv.data());
            const char headless = platform::Headless() ? 'H' : 'T';
            [[maybe_unused]] ssize_t written = write(report[1], &headless, 1);
            if (c.halts) platform::Halt(0);
            std::exit(0);  // what returning from main does
        });
        close(report[1]);
        const std::string reported = ReadUntilEnd(report[0]);
        EXPECT_EQ(reported, c.headless ? "H" : "T")
            << testing::PrintToString(c.arguments) << c.leads_session;
        EXPECT_EQ(WaitForChild(child), 0);
        termios mode{};
        ASSERT_EQ(tcgetattr(slave, &mode), 0);
        EXPECT_TRUE(mode.c_lflag & ICANON) << testing::PrintToString(c.arguments) << c.halts;
        EXPECT_TRUE(mode.c_lflag & ECHO) << testing::PrintToString(c.arguments) << c.halts;
        close(report[0]);
        close(slave);
        close(master);
    }
}
