// build/bin/kivota on a terminal that cannot show its screen (TERM "dumb": no cursor addressing).
// The door says so on the terminal before it would draw, and goes on headless, so that a remote
// caller is still served; the sysop's local call has no keyboard then and ends.
#include "bulletin_builder.h"
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace {

TEST(KivotaOnAnUnusableTerminal, SaysWhyAndGoesOnWithoutTheLocalScreen) {
    TemporaryDirectory board;
    WriteFileBytes(board.PathOf("KIVOTA.CTL"), "BBSNAME The Test Board\r\nBBSTYPE SYSOP\r\n");
    WriteFileBytes(board.PathOf("KIVOTA.DAT"), BulletinFileBytes({{.tag = 1, .title = "Alpha"}}));
    support::PtyProgram kivota(
        "kivota", {.arguments = {"/N1"}, .working_directory = board.Path(), .term = "dumb"});
    EXPECT_EQ(kivota.WaitForExit(), 0);
    std::string screen = kivota.ScreenText();
    std::erase(screen, '\n');  // the notice wraps at the terminal's right edge
    EXPECT_NE(
        screen.find("kivota: cannot show its screen on this terminal (TERM=dumb): set TERM to the "
                    "terminal's type, such as xterm, linux or vt100"),
        std::string::npos)
        << screen;
    EXPECT_NE(screen.find("kivota: the call goes on without the local screen"), std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Alpha"), std::string::npos) << screen;  // no page drawn as run-on text
}

}  // namespace
