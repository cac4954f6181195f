// The host line a drop file names for a COM port (SetComLine): an explicit --comN= or --com=
// keeps its line, --utf8 reaches it too; on the terminal of a BBS (the door its session leader)
// every port is that terminal and nothing is drawn on it, and in the sysop's own terminal a drop
// file cannot hand that terminal to the caller.
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/com_lines.h"
#include "platform/start/exit_chain.h"
#include "platform/start/headless.h"
#include "platform/start/program.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/pty_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const platform::ProgramInfo Door{"kivota", "  /Nx  node number", true};

std::vector<char*> Argv(std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("kivota")};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return argv;
}

// COM1 and COM2 after the drop file's SetComLine(1, "fd:7,telnet") and SetComLine(2, "stdio"),
// reported by a child whose standard input is /dev/null.
std::string LinesAfterHandOver(std::vector<std::string> arguments) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    const pid_t child = StartChild([&] {
        const int null_input = open("/dev/null", O_RDONLY);
        dup2(null_input, STDIN_FILENO);
        std::vector<char*> argv = Argv(arguments);
        ThrowOnHalt(false);
        platform::StartProgram(Door, int(argv.size()), argv.data());
        platform::SetComLine(1, "fd:7,telnet");
        platform::SetComLine(2, "stdio");
        const std::string lines = platform::ComLineOption(1) + " " + platform::ComLineOption(2);
        [[maybe_unused]] const ssize_t written = write(report[1], lines.data(), lines.size());
        platform::Halt(0);
    });
    close(report[1]);
    const std::string reported = ReadUntilEnd(report[0]);
    close(report[0]);
    EXPECT_EQ(WaitForChild(child), 0);
    return reported;
}

TEST(SetComLine, AnExplicitLineStaysAndUtf8ReachesEveryLine) {
    const struct {
        std::vector<std::string> arguments;
        std::string lines;
    } cases[] = {
        {{}, "fd:7,telnet stdio"},
        {{"--com1=tcp:127.0.0.1:23"}, "tcp:127.0.0.1:23 stdio"},
        {{"--com=listen:127.0.0.1:2323"}, "listen:127.0.0.1:2323 listen:127.0.0.1:2323"},
        {{"--utf8"}, "fd:7,telnet,utf8 stdio,utf8"},
        {{"--utf8", "--com1=stdio,utf8"}, "stdio,utf8 stdio,utf8"},
        {{"--com2=fd:9", "--utf8"}, "fd:7,telnet,utf8 fd:9,utf8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinesAfterHandOver(c.arguments), c.lines) << testing::PrintToString(c.arguments);
}

// What the door does on a terminal: start-up text on the local screen, then the drop file's
// line for COM1, then a pause (the first wait), then COM1's line written for the caller on
// standard output. The exit code: 3 headless, 4 with the local screen; 10 more when the drop
// file's line was refused.
int StartUpThenHandOver(const char* com1_line) {
    ThrowOnHalt(false);
    std::vector<std::string> arguments;
    std::vector<char*> argv = Argv(arguments);
    platform::StartProgram(Door, int(argv.size()), argv.data());
    platform::ConsoleWriteLn("Local start-up notice");
    const bool taken = !*com1_line || platform::SetComLine(1, com1_line);
    platform::Delay(20);
    const std::string caller = "COM1 " + platform::ComLineOption(1);
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, caller.data(), caller.size());
    platform::Halt((platform::Headless() ? 3 : 4) + (taken ? 0 : 10));
}

// A BBS that makes the terminal, starts the door as its session leader and relays it to the
// caller: nothing of the local screen reaches it, and the drop file's socket is not taken.
TEST(SetComLine, OnTheTerminalOfABbsEveryPortIsThatTerminalAndNothingIsDrawn) {
    for (const char* com1_line : {"", "stdio", "fd:7,telnet"}) {
        auto program = support::PtyProgram::Fork([=] { return StartUpThenHandOver(com1_line); },
                                                 {.session_leader = true});
        ASSERT_EQ(program->WaitForExit(), 3) << com1_line;
        EXPECT_EQ(program->Output(), "COM1 stdio")
            << com1_line << ": curses drew on the caller's terminal";
    }
}

// In the sysop's own terminal a drop file cannot hand that terminal to the caller.
TEST(SetComLine, TheTerminalOfTheSysopsConsoleIsNotHandedToTheCaller) {
    for (const char* com1_line : {"stdio", "fd:0", "fd:1,telnet", "fd:2"}) {
        auto program = support::PtyProgram::Fork([=] { return StartUpThenHandOver(com1_line); });
        EXPECT_TRUE(program->WaitForText("Local start-up notice")) << com1_line;
        EXPECT_EQ(program->WaitForExit(), 14) << com1_line;
        EXPECT_EQ(program->Output().find("COM1 stdio"), std::string::npos) << com1_line;
        EXPECT_EQ(program->Output().find("COM1 fd:"), std::string::npos) << com1_line;
    }
}

TEST(SetComLine, OtherwiseTheLocalScreenIsDrawnAtTheFirstWait) {
    for (const char* com1_line : {"", "fd:7,telnet"}) {
        auto program = support::PtyProgram::Fork([=] { return StartUpThenHandOver(com1_line); });
        EXPECT_TRUE(program->WaitForText("Local start-up notice")) << com1_line;
        EXPECT_EQ(program->WaitForExit(), 4) << com1_line;
    }
}

}  // namespace
