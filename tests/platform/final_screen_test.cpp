// The last screen printed on the normal screen when the terminal console stops for good.
#include "platform/console.h"
#include "platform/final_screen.h"
#include "support/pty_program.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FinalScreenText, RowsDownToTheLastUsedOneInTheirColours) {
    ScreenModel screen(25);
    screen.SetAttribute(0x1E);  // yellow on blue
    screen.Write("Hi");
    screen.SetAttribute(0x8C);  // blinking light red
    screen.GoTo(2, 3);
    screen.Write("\xC4");  // a box line, U+2500
    EXPECT_EQ(FinalScreenText(screen),
              "\x1b[0;93;44mHi\x1b[0m\r\n"
              "\x1b[0m\r\n"
              "\x1b[0;37;40m   \x1b[0;91;40;5m\u2500\x1b[0m\r\n");
}

TEST(FinalScreenText, ABlankScreenLeavesNothing) {
    EXPECT_EQ(FinalScreenText(ScreenModel(25)), "");
}

int WriteAMessageAndStop() {
    if (!StartTerminalConsole()) return 1;
    GotoXY(1, 3);
    TextColor(14);
    ConsoleWrite("Left on the display");
    StopConsole();
    return 0;
}

TEST(TerminalConsole, TheLastScreenStaysOnTheDisplayAfterTheProgram) {
    auto program = support::PtyProgram::Fork(WriteAMessageAndStop, {});
    ASSERT_EQ(program->WaitForExit(10000), 0);
    EXPECT_EQ(program->TrimmedRow(2), "Left on the display");
    EXPECT_EQ(program->CellAt(2, 0).PcForeground(), 14);
}

}  // namespace
}  // namespace platform
