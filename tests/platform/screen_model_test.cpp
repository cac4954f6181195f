#include "platform/screen/screen_model.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

std::string Trimmed(std::string_view row) {
    std::string text(row);
    // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text is
    // erased and "" comes back.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(ScreenModel, WritingTheEightiethColumnWrapsToTheNextRow) {
    ScreenModel screen(25);
    // Exactly 80 characters: the cursor moves to the next row as soon as the last column is
    // filled, without waiting for another character.
    screen.Write(std::string(79, '-') + "|");
    EXPECT_EQ(screen.At(0, 79).code, '|');
    EXPECT_EQ(screen.CursorRow(), 1);
    EXPECT_EQ(screen.CursorColumn(), 0);
    screen.Write("x");
    EXPECT_EQ(screen.At(1, 0).code, 'x');
}

TEST(ScreenModel, WritingTheLastCellOfTheWindowScrollsIt) {
    // The full screen: a character in the bottom right corner scrolls everything up one line.
    ScreenModel screen(25);
    screen.GoTo(0, 0);
    screen.Write("top");
    screen.GoTo(24, 79);
    screen.SetAttribute(0x1E);
    screen.Write("Z");
    // Written in row 24, the Z is found in row 23 because the scroll follows the write at once.
    EXPECT_EQ(screen.At(23, 79).code, 'Z');
    EXPECT_EQ(Trimmed(screen.RowText(0)), "");
    EXPECT_EQ(screen.At(24, 0), (Cell{' ', 0x1E}));  // the new line in the current attribute
    EXPECT_EQ(screen.CursorRow(), 24);
}

TEST(ScreenModel, LineFeedAtTheWindowBottomScrollsOnlyTheWindow) {
    ScreenModel screen(25);
    screen.GoTo(24, 0);
    screen.Write("status");
    screen.SetWindow(Rect{2, 10, 5, 30});  // rows 2-4, columns 10-29
    // Four lines for a window of three rows, so "one" is scrolled out.
    screen.Write("one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(Trimmed(screen.RowText(2)), std::string(10, ' ') + "two");
    EXPECT_EQ(Trimmed(screen.RowText(3)), std::string(10, ' ') + "three");
    EXPECT_EQ(Trimmed(screen.RowText(4)), std::string(10, ' ') + "four");
    EXPECT_EQ(Trimmed(screen.RowText(24)), "status");
    EXPECT_EQ(screen.CursorRow(), 4);
    // The cursor is given in screen columns: the window's left edge 10 plus the 4 letters of
    // "four".
    EXPECT_EQ(screen.CursorColumn(), 14);
}

TEST(ScreenModel, TextWrapsAtTheWindowsRightEdge) {
    ScreenModel screen(25);
    screen.SetWindow(Rect{0, 5, 10, 10});  // five columns wide
    screen.Write("abcdefg");
    EXPECT_EQ(Trimmed(screen.RowText(0)), "     abcde");
    EXPECT_EQ(Trimmed(screen.RowText(1)), "     fg");
}

TEST(ScreenModel, ControlCodes) {
    ScreenModel screen(25);
    screen.SetWindow(Rect{0, 4, 25, 80});
    screen.Write("abc\b\bX");  // BS moves left without erasing
    EXPECT_EQ(Trimmed(screen.RowText(0)), "    aXc");
    // The cursor is in column 6 after the X; six steps back would reach column 0, but it stops at
    // 4.
    screen.Write("\b\b\b\b\b\b");  // never past the window's left edge
    EXPECT_EQ(screen.CursorColumn(), 4);
    screen.Write("\n");  // LF keeps the column
    EXPECT_EQ(screen.CursorRow(), 1);
    EXPECT_EQ(screen.CursorColumn(), 4);
    screen.Write("12\r3");  // CR goes to the window's left edge
    EXPECT_EQ(Trimmed(screen.RowText(1)), "    32");
    screen.Write("\a\a");  // BEL is not shown (the console rings its speaker)
    EXPECT_EQ(Trimmed(screen.RowText(1)), "    32");
    EXPECT_EQ(screen.CursorColumn(), 5);
}

TEST(ScreenModel, RowTextIsTheCallersOwn) {
    ScreenModel screen(25);
    screen.Write("first\r\nsecond");
    // Both rows are fetched before either is checked: if the calls shared a buffer, the first
    // would read "second" as well.
    const auto first = screen.RowText(0);
    const auto second = screen.RowText(1);
    EXPECT_EQ(Trimmed(first), "first");
    EXPECT_EQ(Trimmed(second), "second");
}

TEST(ScreenModel, GlyphWriteShowsControlCodesAndStillWraps) {
    ScreenModel screen(25);
    // Four columns are left in this row, so the fifth code lands at the start of row 1.
    screen.GoTo(0, 76);
    screen.WriteGlyphs("\a\b\r\n\x01");
    EXPECT_EQ(screen.RowText(0).substr(76), "\a\b\r\n");
    EXPECT_EQ(screen.At(1, 0).code, 0x01);
    EXPECT_EQ(screen.CursorRow(), 1);
    EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(ScreenModel, ClearToEndOfLineStopsAtTheWindowEdge) {
    ScreenModel screen(25);
    screen.Write(std::string(80, '#'));
    screen.SetWindow(Rect{0, 0, 24, 40});
    screen.GoTo(0, 10);
    screen.SetAttribute(0x47);
    screen.ClearToEndOfLine();
    EXPECT_EQ(screen.RowText(0),
              std::string(10, '#') + std::string(30, ' ') + std::string(40, '#'));
    EXPECT_EQ(screen.At(0, 39), (Cell{' ', 0x47}));
    EXPECT_EQ(screen.At(0, 40), (Cell{'#', 0x07}));
    EXPECT_EQ(screen.CursorColumn(), 10);
}

TEST(ScreenModel, ClearWindowHomesTheCursorInsideIt) {
    ScreenModel screen(25);
    for (int row = 0; row < 25; ++row) {
        screen.GoTo(row, 0);
        // 79 characters and not 80, because filling the last column of row 24 would scroll the
        // screen.
        screen.Write(std::string(79, '#'));
    }
    screen.SetWindow(Rect{0, 0, 24, 80});
    screen.SetAttribute(0x17);
    screen.ClearWindow();
    EXPECT_EQ(screen.At(23, 78), (Cell{' ', 0x17}));
    // The window's bottom of 24 is exclusive, so the last row keeps its text.
    EXPECT_EQ(screen.At(24, 0).code, '#');
    EXPECT_EQ(screen.CursorRow(), 0);
    EXPECT_EQ(screen.CursorColumn(), 0);
}

// Rows 0-3 read "0000", "1111", "2222", "3333" in columns 0-3, attribute 0x1F.
ScreenModel NumberedRows() {
    ScreenModel screen(25);
    screen.SetAttribute(0x1F);
    for (int row = 0; row < 4; ++row) {
        screen.GoTo(row, 0);
        screen.Write(std::string(4, char('0' + row)));
    }
    return screen;
}

TEST(ScreenModel, ScrollRectangles) {
    const struct {
        bool up;
        int lines;
        const char* rows[4];
    } cases[] = {
        {true, 1, {"0000", "1222", "2333", "3   "}},
        {true, 2, {"0000", "1333", "2   ", "3   "}},
        {false, 1, {"0000", "1   ", "2111", "3222"}},
        {true, 0, {"0000", "1   ", "2   ", "3   "}},   // 0 blanks the whole rectangle
        {false, 9, {"0000", "1   ", "2   ", "3   "}},  // so does more than its height
    };
    for (const auto& c : cases) {
        ScreenModel screen = NumberedRows();
        // Rows 1-3, columns 1-3: column 0 and row 0 stay.
        const Rect area{1, 1, 4, 4};
        const uint8_t fill = 0x07;
        c.up ? screen.ScrollUp(area, c.lines, fill) : screen.ScrollDown(area, c.lines, fill);
        for (int row = 0; row < 4; ++row) {
            // Columns beyond the rectangle are not touched; the opened cells take the fill.
            const std::string expected = c.rows[row];
            EXPECT_EQ(screen.RowText(row).substr(0, 4), expected)
                << c.up << c.lines << " row " << row;
        }
        EXPECT_EQ(screen.At(3, 3).attribute, c.rows[3][3] == ' ' ? fill : 0x1F) << c.up << c.lines;
        EXPECT_EQ(screen.At(1, 0).attribute, 0x1F);
    }
}

// A rectangle as wide as the screen scrolls its rows whole; the rows above and below stay, and
// a long run of line feeds in the full screen leaves the last rows written.
TEST(ScreenModel, ScrollFullWidthRows) {
    const struct {
        bool up;
        int lines;
        const char* rows[5];
    } cases[] = {
        {true, 1, {"0000", "2222", "3333", "    ", "4444"}},
        {true, 2, {"0000", "3333", "    ", "    ", "4444"}},
        {false, 1, {"0000", "    ", "1111", "2222", "4444"}},
        {false, 2, {"0000", "    ", "    ", "1111", "4444"}},
        {true, 0, {"0000", "    ", "    ", "    ", "4444"}},
    };
    for (const auto& c : cases) {
        ScreenModel screen = NumberedRows();
        screen.GoTo(4, 0);
        screen.Write("4444");
        const Rect area{1, 0, 4, ScreenModel::Columns};
        c.up ? screen.ScrollUp(area, c.lines, 0x07) : screen.ScrollDown(area, c.lines, 0x07);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(screen.RowText(row).substr(0, 4), c.rows[row])
                << c.up << c.lines << " row " << row;
    }

    ScreenModel screen(25);
    for (int line = 0; line < 1000; ++line)
        screen.Write("\r\nline " + std::to_string(line));
    for (int row = 0; row < 25; ++row)
        EXPECT_EQ(Trimmed(screen.RowText(row)), "line " + std::to_string(975 + row));
    screen.GoTo(0, 0);
    EXPECT_EQ(screen.Save().bytes[0], uint8_t('l'));
}

TEST(ScreenModel, SaveAndRestoreTheFirst25RowsAndTheCursor) {
    ScreenModel screen(25);
    screen.SetAttribute(0x4E);
    screen.Write("Hi");
    screen.GoTo(24, 78);
    // Column 78 leaves the last cell free; writing in column 79 would scroll "Hi" off the top row.
    screen.Write("!");
    screen.GoTo(12, 33);
    const ScreenSnapshot saved = screen.Save();
    EXPECT_EQ(saved.bytes[0], 'H');
    EXPECT_EQ(saved.bytes[1], 0x4E);
    // Two bytes for each cell, character then attribute, row after row: row 24, column 78 is cell
    // 1998 and starts at byte 3996.
    EXPECT_EQ(saved.bytes[2 * (24 * 80 + 78)], '!');
    // The attribute of the very last cell, which was never written and so keeps the starting 0x07.
    EXPECT_EQ(saved.bytes[3999], 0x07);

    // Colour, window and contents are all changed first, so the cells checked below can only come
    // from the snapshot.
    screen.SetAttribute(0x07);
    screen.SetWindow(Rect{0, 0, 25, 80});
    screen.ClearWindow();
    screen.Restore(saved);
    EXPECT_EQ(screen.At(0, 1), (Cell{'i', 0x4E}));
    EXPECT_EQ(screen.At(24, 78), (Cell{'!', 0x4E}));
    EXPECT_EQ(screen.CursorRow(), 12);
    EXPECT_EQ(screen.CursorColumn(), 33);
}

TEST(ScreenModel, TextModesOf43And50Rows) {
    ScreenModel screen(25);
    screen.Write("old");
    screen.SetRows(50);
    EXPECT_EQ(screen.Rows(), 50);
    // Changing the row count clears the screen and sets the window to its full new size.
    EXPECT_EQ(screen.At(0, 0).code, ' ');
    EXPECT_EQ(screen.Window(), (Rect{0, 0, 50, 80}));
    screen.GoTo(49, 0);
    screen.Write("last");
    EXPECT_EQ(screen.At(49, 3).code, 't');
    screen.SetRows(43);
    EXPECT_EQ(screen.Rows(), 43);
    screen.SetRows(25);
    EXPECT_EQ(screen.Rows(), 25);
}

TEST(ScreenModel, CursorShapeBitFiveHidesTheCursor) {
    ScreenModel screen(25);
    EXPECT_TRUE(screen.CursorVisible());
    // The first argument is the start line, where bit 5 (0x20) means hidden; 12 has that bit
    // clear, so the next call shows the cursor again.
    screen.SetCursorShape(0x20, 0x00);  // INT 10h AH=01h with CX = 2000h
    EXPECT_FALSE(screen.CursorVisible());
    screen.SetCursorShape(12, 13);
    EXPECT_TRUE(screen.CursorVisible());
    EXPECT_EQ(screen.CursorStart(), 12);
    EXPECT_EQ(screen.CursorEnd(), 13);
}

}  // namespace
}  // namespace platform
