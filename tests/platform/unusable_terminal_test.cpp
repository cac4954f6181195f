// The console programs on a terminal they cannot draw on: TERM empty, unknown to terminfo, or
// "dumb" (no cursor addressing). Each one says why on the terminal and stops with exit code 1,
// before touching a file, instead of running blind or printing its screen as one run-on line.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

using support::PtyProgram;

struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string term;
    std::string named_as;  // how the notice names the terminal
};

void PrintTo(const Case& run, std::ostream* out) {
    *out << run.program << " with TERM=\"" << run.term << '"';
}

class UnusableTerminal : public testing::TestWithParam<Case> {};

TEST_P(UnusableTerminal, ProgramSaysWhyAndStopsWithoutTouchingAFile) {
    const Case& run = GetParam();
    TemporaryDirectory directory;
    PtyProgram program(
        run.program,
        {.arguments = run.arguments, .working_directory = directory.Path(), .term = run.term});
    EXPECT_EQ(program.WaitForExit(), 1);
    std::string screen = program.ScreenText();
    std::erase(screen, '\n');  // the notice wraps at the terminal's right edge
    EXPECT_NE(screen.find(run.program + ": cannot show its screen on this terminal (" +
                          run.named_as + ")"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("set TERM to the terminal's type"), std::string::npos) << screen;
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    ConsolePrograms, UnusableTerminal,
    testing::Values(Case{"morvek", {}, "dumb", "TERM=dumb"},
                    Case{"tessun", {"Temp.Txt"}, "dumb", "TERM=dumb"},
                    Case{"velarin", {}, "dumb", "TERM=dumb"},
                    Case{"morvek", {}, "", "TERM is not set"},
                    Case{"tessun", {"Temp.Txt"}, "no-such-terminal", "TERM=no-such-terminal"},
                    Case{"velarin", {}, "no-such-terminal", "TERM=no-such-terminal"}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::to_string(info.index) + "_" + info.param.program;
    });

TEST(UsableTerminal, Vt100IsEnoughForTheManager) {
    TemporaryDirectory directory;
    PtyProgram morvek("morvek", {.working_directory = directory.Path(), .term = "vt100"});
    EXPECT_TRUE(morvek.WaitForText("Morvek 1.3"));
    morvek.SendText("q");
    EXPECT_EQ(morvek.WaitForExit(), 0);
}

}  // namespace
