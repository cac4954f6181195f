// The console on a real terminal: a forked child brings it up on a pseudo-terminal and the
// screen is read back through libvterm, the keys typed through libvterm's keyboard encoder.
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "support/pty_program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <termios.h>

namespace platform {
namespace {

using support::PtyProgram;

// Shows each key read as "ccss" (character and scan code in hex) on row 10, until Enter.
int EchoKeys() {
    if (!StartTerminalConsole()) return 1;
    TextColor(14);
    TextBackground(1);
    ConsoleWrite("\xC9\xCD\xBB Keys");
    TextColor(140);
    TextBackground(0);
    GotoXY(1, 2);
    ConsoleWrite("blink");
    TextColor(7);
    for (;;) {
        const BiosKey key = ReadBiosKey();
        char text[16];
        std::snprintf(text, sizeof text, "%02X%02X ", key.character, key.scan);
        GotoXY(1, 10);
        ClrEol();
        ConsoleWrite(text);
        if (key.character == 13) break;
    }
    StopConsole();
    termios mode{};
    tcgetattr(0, &mode);
    return (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO) ? 0 : 2;  // the terminal restored
}

std::string KeyShown(PtyProgram& program, std::string_view shown) {
    program.WaitUntil([&] { return program.TrimmedRow(9) == shown; }, 5000);
    return program.TrimmedRow(9);
}

// xterm-256color has 16 colours (bright ones as palette 8-15); xterm has 8 and shows the bright
// ones in bold. The PC attribute read back must be the same on both.
class TerminalConsoleOn : public testing::TestWithParam<const char*> {};

TEST_P(TerminalConsoleOn, DrawsCp437InColourAndDecodesKeys) {
    auto program = PtyProgram::Fork(EchoKeys, {.term = GetParam()});
    ASSERT_TRUE(program->WaitForText("\u2554\u2550\u2557 Keys\nblink"));
    EXPECT_EQ(program->CellAt(0, 0).PcAttribute(), 0x1E);  // yellow on blue
    EXPECT_EQ(program->CellAt(1, 0).PcAttribute(), 0x8C);  // colour 140, blinking light red
    EXPECT_EQ(program->RowCp437(0).substr(0, 3), "\xC9\xCD\xBB");

    program->SendFunctionKey(1);
    EXPECT_EQ(KeyShown(*program, "003B"), "003B");
    program->SendKey(VTERM_KEY_UP);
    EXPECT_EQ(KeyShown(*program, "0048"), "0048");
    program->SendKey(VTERM_KEY_PAGEDOWN);
    EXPECT_EQ(KeyShown(*program, "0051"), "0051");
    program->SendKey(VTERM_KEY_DEL);
    EXPECT_EQ(KeyShown(*program, "0053"), "0053");
    program->SendCharacter(U'c', VTERM_MOD_ALT);
    EXPECT_EQ(KeyShown(*program, "002E"), "002E");
    program->SendKey(VTERM_KEY_ESCAPE);  // alone: Escape after the short wait
    EXPECT_EQ(KeyShown(*program, "1B01"), "1B01");
    program->SendKey(VTERM_KEY_BACKSPACE);
    EXPECT_EQ(KeyShown(*program, "080E"), "080E");
    program->SendText("\u00e9");
    EXPECT_EQ(KeyShown(*program, "8200"), "8200");
    program->SendText("a");
    EXPECT_EQ(KeyShown(*program, "611E"), "611E");
    program->SendKey(VTERM_KEY_ENTER);
    EXPECT_EQ(program->WaitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalConsoleOn, testing::Values("xterm-256color", "xterm"));

// CPU time of a process in clock ticks, from /proc.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) user = std::stol(field);
        if (index == 15) system = std::stol(field);
    }
    return user + system;
}

TEST(TerminalConsole, WaitingForAKeyCostsNoCpu) {
    auto program = PtyProgram::Fork([] {
        if (!StartTerminalConsole()) return 1;
        ConsoleWrite("waiting");
        ReadBiosKey();
        StopConsole();
        return 0;
    });
    ASSERT_TRUE(program->WaitForText("waiting"));
    const long before = CpuTicks(program->Pid());
    program->ReadOutputFor(500);
    EXPECT_LE(CpuTicks(program->Pid()) - before, 1);
    program->SendText("x");
    EXPECT_EQ(program->WaitForExit(), 0);
}

TEST(TerminalConsole, APauseShowsWhatWasWrittenBeforeIt) {
    auto program = PtyProgram::Fork([] {
        if (!StartTerminalConsole()) return 1;
        ConsoleWrite("before the pause");
        Delay(30000);
        StopConsole();
        return 0;
    });
    // Seen long before the pause ends; the child is killed at the end of the test.
    EXPECT_TRUE(program->WaitForText("before the pause", 10000));
    EXPECT_FALSE(program->Exited());
}

TEST(TerminalConsole, AResizedTerminalIsRedrawnAndShowsWhatFits) {
    auto program = PtyProgram::Fork([] {
        if (!StartTerminalConsole()) return 1;
        ConsoleWrite("top");
        GotoXY(1, 25);
        ConsoleWrite("bottom row");
        ReadBiosKey();
        ClrScr();
        GotoXY(1, 25);
        ConsoleWrite("still drawing");
        GotoXY(70, 20);
        ConsoleWrite("off the edge");
        ReadBiosKey();
        StopConsole();
        return 0;
    });
    ASSERT_TRUE(program->WaitForText("bottom row"));
    program->Resize(10, 40);
    ASSERT_TRUE(program->WaitForText("Terminal 40x10 is smaller")) << program->ScreenText();
    program->Resize(25, 80);
    // No key: the resize alone brings the whole screen back.
    EXPECT_TRUE(program->WaitUntil([&] {
        return program->TrimmedRow(0) == "top" && program->TrimmedRow(24) == "bottom row";
    }));
    program->Resize(10, 40);
    program->SendText("x");
    EXPECT_TRUE(program->WaitForText("still drawing"));
    program->SendText("y");
    EXPECT_EQ(program->WaitForExit(), 0);
}

// Every row of the 25-row screen numbered, the cursor on row 24 and after a key on row 1.
int NumberTheRows() {
    if (!StartTerminalConsole()) return 1;
    for (int row = 1; row <= 25; ++row) {
        GotoXY(1, row);
        ConsoleWrite("row " + std::to_string(row));
    }
    GotoXY(9, 24);
    ReadBiosKey();
    GotoXY(3, 1);
    ReadBiosKey();
    StopConsole();
    return 0;
}

// The rows from the terminal's top (below the notice) down to the one above its last: the screen
// rows from first on, blank where the number is below 1; the last row is always the screen's.
void ExpectRowsShown(const PtyProgram& program, bool with_notice, int first) {
    for (int row = with_notice ? 1 : 0; row < program.Rows() - 1; ++row) {
        const int shown = first + row - (with_notice ? 1 : 0);
        EXPECT_EQ(program.TrimmedRow(row), shown >= 1 ? "row " + std::to_string(shown) : "") << row;
    }
    EXPECT_EQ(program.TrimmedRow(program.Rows() - 1), "row 25");
}

TEST(TerminalConsole, TheScreensLastRowIsTheTerminalsLastRow) {
    const struct {
        int rows, columns;
        std::string_view notice;  // on the top row instead of a row of the screen
        int first_shown;          // on the terminal's first row of the screen (-4: 5 blank rows)
        int first_shown_with_the_cursor_on_row_1;
    } cases[] = {
        {25, 80, "", 1, 1},
        {24, 80, "", 2, 1},  // the usual default: one row of the screen is lost
        {20, 70, "Terminal 70x20 is smaller than 80x24: part of the screen is cut off", 7, 1},
        {24, 79, "Terminal 79x24 is smaller than 80x24: part of the screen is cut off", 3, 1},
        {30, 100, "", -4, -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        auto program = PtyProgram::Fork(NumberTheRows, {.rows = c.rows, .columns = c.columns});
        ASSERT_TRUE(program->WaitUntil([&] { return program->TrimmedRow(c.rows - 1) == "row 25"; }))
            << program->ScreenText();
        if (!c.notice.empty()) {
            EXPECT_EQ(program->TrimmedRow(0), c.notice);
        }
        ExpectRowsShown(*program, !c.notice.empty(), c.first_shown);
        EXPECT_EQ(program->CursorRow(), c.rows - 2);
        EXPECT_EQ(program->CursorColumn(), 8);

        // The rows shown follow the cursor up; the last row stays.
        program->SendText("x");
        const int cursor_row =
            (c.notice.empty() ? 0 : 1) + 1 - c.first_shown_with_the_cursor_on_row_1;
        ASSERT_TRUE(program->WaitUntil([&] {
            return program->TrimmedRow(cursor_row) == "row 1" && program->CursorColumn() == 2;
        })) << program->ScreenText();
        ExpectRowsShown(*program, !c.notice.empty(), c.first_shown_with_the_cursor_on_row_1);
        EXPECT_EQ(program->CursorRow(), cursor_row);
        program->SendText("y");
        EXPECT_EQ(program->WaitForExit(), 0);
    }
}

TEST(TerminalConsole, SuspendGivesTheTerminalBackInItsNormalMode) {
    auto program = PtyProgram::Fork([] {
        if (!StartTerminalConsole()) return 1;
        ConsoleWrite("console");
        RefreshScreen();
        SuspendConsole();
        std::printf("shell time\r\n");
        std::fflush(stdout);
        char line[16] = {};
        if (!std::fgets(line, sizeof line, stdin)) return 2;  // a line, as a shell reads it
        ResumeConsole();
        ReadBiosKey();
        StopConsole();
        return std::string_view(line) == "go\n" ? 0 : 3;
    });
    ASSERT_TRUE(program->WaitForText("shell time"));
    program->SendText("go");
    EXPECT_TRUE(program->WaitForText("shell time\ngo"));  // echoed by the terminal itself
    program->SendKey(VTERM_KEY_ENTER);
    EXPECT_TRUE(
        program->WaitUntil([&] { return program->TrimmedRow(0) == "console"; }));  // redrawn
    program->SendText("q");
    EXPECT_EQ(program->WaitForExit(), 0);
}

}  // namespace
}  // namespace platform
