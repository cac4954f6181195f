// The last screen printed on the normal screen when the terminal console stops for good.
#include "platform/screen/console.h"
#include "platform/screen/final_screen.h"
#include "support/pty_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(FinalScreenText, RowsDownToTheLastUsedOneInTheirColours) {
    ScreenModel screen(25);
    screen.SetAttribute(0x1E);  // yellow on blue
    screen.Write("Hi");
    screen.SetAttribute(0x8C);  // blinking light red
    screen.GoTo(2, 3);
    screen.Write("\xC4");  // a box line, U+2500
    EXPECT_EQ(FinalScreenText(screen, 25, 80),
              "\x1b[0;93;44mHi\x1b[0m\r\n"
              "\x1b[0m\r\n"
              "\x1b[0;37;40m   \x1b[0;91;40;5m\u2500\x1b[0m\r\n");
}

TEST(FinalScreenText, ABlankScreenLeavesNothing) {
    EXPECT_EQ(FinalScreenText(ScreenModel(25), 25, 80), "");
}

// The printed rows without their colours.
std::vector<std::string> PlainRows(std::string_view text) {
    std::vector<std::string> rows(1);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\x1b') {
            at = text.find('m', at);
        } else if (text.substr(at, 2) == "\r\n") {
            rows.emplace_back();
            ++at;
        } else {
            rows.back() += text[at];
        }
    }
    rows.pop_back();  // after the last line end
    return rows;
}

std::vector<std::string> Blanks(size_t count) { return std::vector<std::string>(count); }

template <typename... Parts>
std::vector<std::string> Joined(const Parts&... parts) {
    std::vector<std::string> rows;
    (rows.insert(rows.end(), parts.begin(), parts.end()), ...);
    return rows;
}

// On a terminal smaller than the screen nothing may scroll away or wrap: rows are cut to the
// terminal's width, and blank rows go, the lowest first, until a row is left for the prompt.
TEST(FinalScreenText, FitsASmallerTerminal) {
    ScreenModel screen(25);
    screen.Write("top");
    screen.GoTo(2, 0);
    screen.Write("third");
    screen.GoTo(24, 0);
    const std::string status = std::string(74, '-') + "12:34";  // 79 columns: an 80th would scroll
    screen.Write(status);
    using Rows = std::vector<std::string>;
    const struct {
        int rows, columns;
        Rows shown;
    } cases[] = {
        {26, 80, Joined(Rows{"top", "", "third"}, Blanks(21), Rows{status})},
        {20, 70, Joined(Rows{"top", "", "third"}, Blanks(15), Rows{status.substr(0, 70)})},
        {4, 80, Rows{"top", "third", status}},
        {2, 80, Rows{"top", "third", status}},  // what is written stays, whatever the room
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainRows(FinalScreenText(screen, c.rows, c.columns)), c.shown)
            << c.columns << "x" << c.rows;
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
