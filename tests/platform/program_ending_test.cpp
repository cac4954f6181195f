// A program whose console runs on a terminal ends cleanly however it leaves: returning from
// main, calling exit, or a terminating signal. Each way runs the exit chain once, exits with its
// own code (no crash in the console's teardown) and hands the terminal back in the modes it was
// found in, which the shell that started the program then reads with stty.
#include "support/pty_program.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramEnding, EveryWayOutRestoresTheTerminal) {
    const struct {
        const char* how;
        int exit_code;
    } cases[] = {{"return", 3}, {"exit", 4}, {"signal", 0}};
    for (const auto& c : cases) {
        const std::string script =
            std::string("stty sane; ") + ENDING_PROGRAM + " " + c.how +
            "; echo \"ended with $?\"; stty -a | tr ' ' '\\n' | grep -x -e echo -e icanon -e isig | tr '\\n' ' '; echo modes";
        support::PtyProgram shell("/bin/sh", {.arguments = {"-c", script}});
        ASSERT_TRUE(shell.WaitForText("modes")) << c.how << "\n" << shell.ScreenText();
        EXPECT_EQ(shell.WaitForExit(), 0);
        const std::string screen = shell.ScreenText();
        EXPECT_NE(screen.find("ended with " + std::to_string(c.exit_code)), std::string::npos)
            << c.how << "\n"
            << screen;
        EXPECT_NE(screen.find("isig icanon echo modes"), std::string::npos) << c.how << "\n"
                                                                            << screen;
        EXPECT_NE(screen.find("exit chain ran"), std::string::npos) << c.how << "\n" << screen;
    }
}

}  // namespace
