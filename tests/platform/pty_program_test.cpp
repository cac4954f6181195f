// The pseudo-terminal harness proven against the shell and printf before the programs' tests
// rely on it.
#include "support/pty_program.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace support {
namespace {

PtyOptions Shell(std::string command) {
    return PtyOptions{.arguments = {"-c", std::move(command)}};
}

TEST(PtyProgram, ReadsCharactersAndColoursBack) {
    // Bright red (SGR 91) box corner; blue background (SGR 44) X; bold red (SGR 1;31) blinking Y.
    PtyProgram printf_program(
        "/bin/sh", Shell("printf '\\033[91m\\342\\224\\214\\033[0;44mX\\033[0;1;5;31mY'"));
    ASSERT_TRUE(printf_program.WaitForText("\u250CXY"));
    const ScreenCell corner = printf_program.CellAt(0, 0);
    EXPECT_EQ(corner.code_point, U'\u250C');
    EXPECT_EQ(corner.foreground, 9);
    EXPECT_EQ(corner.PcForeground(), 12);  // light red
    const ScreenCell x = printf_program.CellAt(0, 1);
    EXPECT_EQ(x.background, 4);
    EXPECT_EQ(x.PcAttribute(), 0x17);  // default grey on PC blue
    const ScreenCell y = printf_program.CellAt(0, 2);
    EXPECT_TRUE(y.bold);
    EXPECT_TRUE(y.blink);
    EXPECT_EQ(y.PcAttribute(), 0x8C);  // blinking light red, colour 140
    EXPECT_EQ(printf_program.RowCp437(0).substr(0, 3), "\xDAXY");
    EXPECT_EQ(printf_program.WaitForExit(), 0);
}

// The kernel hands the program's last writes to the harness a moment after they are made, so
// they may still be on their way when the exit is seen.
TEST(PtyProgram, EverythingWrittenBeforeTheExitHasArrivedWhenTheExitIsSeen) {
    PtyProgram writer("/bin/sh", Shell("head -c 200000 /dev/zero | tr '\\0' x; printf '\\nlast'"));
    EXPECT_EQ(writer.WaitForExit(), 0);
    EXPECT_EQ(writer.Output().size(), 200006u);  // the terminal sends LF as CR LF
    EXPECT_TRUE(writer.Output().ends_with("x\r\nlast"));
    EXPECT_EQ(writer.TrimmedRow(writer.CursorRow()), "last");
}

TEST(PtyProgram, KeysArriveAsATerminalSendsThem) {
    PtyProgram od("/bin/sh", Shell("stty raw -echo; echo raw; head -c 9 | od -An -tx1"));
    ASSERT_TRUE(od.WaitForText("raw"));  // stty has taken effect before the keys come
    od.SendKey(VTERM_KEY_UP);
    od.SendFunctionKey(1);
    od.SendCharacter(U'x', VTERM_MOD_ALT);
    od.SendText("\u00e9");
    ASSERT_TRUE(od.WaitForText("1b 5b 41 1b 4f 50 1b 78 c3"));
    EXPECT_EQ(od.WaitForExit(), 0);
}

TEST(PtyProgram, WorkingDirectoryEnvironmentAndExitCode) {
    TemporaryDirectory dir;
    WriteFileBytes(dir.PathOf("marker"), "here");
    PtyOptions options = Shell("cat marker; echo \" $SUITE_PROBE $TERM\"; exit 3");
    options.working_directory = dir.Path();
    options.environment = {{"SUITE_PROBE", "probe"}};
    PtyProgram shell("/bin/sh", options);
    EXPECT_TRUE(shell.WaitForText("here probe xterm-256color"));
    EXPECT_EQ(shell.WaitForExit(), 3);
}

TEST(PtyProgram, WaitingEndsWhenTheProgramEnds) {
    PtyProgram shell("/bin/sh", Shell("echo gone"));
    const auto started = PtyProgram::Clock::now();
    EXPECT_FALSE(shell.WaitForText("never shown"));
    EXPECT_LT(PtyProgram::Clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(shell.WaitForExit(), 0);
    EXPECT_EQ(shell.TrimmedRow(0), "gone");
}

TEST(PtyProgram, AProgramStillRunningIsKilledAtTheEnd) {
    pid_t pid;
    {
        PtyProgram sleeper("/bin/sh", Shell("echo waiting; exec sleep 60"));
        ASSERT_TRUE(sleeper.WaitForText("waiting"));
        EXPECT_EQ(sleeper.WaitForExit(100), std::nullopt);
        pid = sleeper.Pid();
    }
    EXPECT_NE(kill(pid, 0), 0);
}

TEST(PtyProgram, ForkedBodyGetsTheTerminal) {
    auto child = PtyProgram::Fork([] { return isatty(0) && isatty(1) ? 7 : 1; });
    EXPECT_EQ(child->WaitForExit(), 7);
}

}  // namespace
}  // namespace support
