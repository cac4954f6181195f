// The editing steps: what each does to the text, the cursor's row and column, and which part of
// the screen it redraws or scrolls.
#include "editor/editor_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

void PrintTo(const ScreenEffect& effect, std::ostream* out) {
    static const char* const kinds[] = {"Clear", "StatusBar", "Text",
                                        "Blank", "ScrollUp",  "ScrollDown"};
    *out << kinds[int(effect.kind)] << "(" << effect.row << "," << effect.column << ","
         << effect.count << ",\"" << effect.bytes << "\")";
}

namespace {

// Tests write a CR as '|'.
std::string Crs(std::string bytes) {
    for (char& byte : bytes)
        if (byte == '|') byte = '\r';
    return bytes;
}

// The cursor is a byte offset into the text, while row and column are screen cells. The row cannot
// be worked out from the text, because it depends on how far the window has scrolled; cases pick
// it freely to reach edges such as row 0 or row 23.
struct Position {
    size_t cursor;
    int row;
    int column;
};

struct Case {
    const char* what;
    std::string text;
    Position before;
    std::string text_after;
    Position after;
    // Compared in order as well as content, so a scroll and a draw that change places fail the
    // case. An empty list demands that the step leaves the screen alone.
    ScreenEffects effects;
};

void Check(const std::function<void(EditorState&, ScreenEffects&)>& step,
           const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorState state{TextBuffer(Crs(c.text)), c.before.cursor, c.before.row, c.before.column};
        ScreenEffects effects;
        step(state, effects);
        EXPECT_EQ(state.text.Bytes(), Crs(c.text_after));
        EXPECT_EQ(state.cursor, c.after.cursor);
        EXPECT_EQ(state.row, c.after.row);
        EXPECT_EQ(state.column, c.after.column);
        EXPECT_EQ(effects, c.effects);
    }
}

// Text is shown in columns 0-73, so this line exactly fills a row and its end puts the cursor at
// column 74, just past the last shown cell.
const std::string Line74(74, 'a');
const std::string Line80 = std::string(74, 'a') + "bcdefg";
// One line without any CR, at the size where nothing more can be inserted.
const std::string Full(TextCapacity, 'f');

TEST(EditorView, InsertCharacter) {
    Check([](EditorState& s, ScreenEffects& e) { InsertCharacter(s, 'X', e); },
          {
              {"echo and rest of line",
               "abc|de",
               {1, 3, 1},
               "aXbc|de",
               {2, 3, 2},
               {DrawText(3, 1, "Xbc")}},
              {"at the end of the text", "ab", {2, 0, 2}, "abX", {3, 0, 3}, {DrawText(0, 2, "X")}},
              {"refused at column 74", Line74, {74, 0, 74}, Line74, {74, 0, 74}, {}},
              {"mid-line of a full-width line: rest cut at column 73",
               Line74,
               {10, 0, 10},
               "aaaaaaaaaaX" + std::string(64, 'a'),
               {11, 0, 11},
               {DrawText(0, 10, "X" + std::string(63, 'a'))}},
              {"refused when the text is full", Full, {5, 0, 5}, Full, {5, 0, 5}, {}},
          });
    Check([](EditorState& s, ScreenEffects& e) { InsertCharacter(s, '\a', e); },
          {
              {"a control character is inserted unchanged",
               "ab",
               {1, 0, 1},
               "a\ab",
               {2, 0, 2},
               {DrawText(0, 1, "\ab")}},
          });
}

TEST(EditorView, SplitLine) {
    Check(SplitLine,
          {
              {"middle of a line",
               "abcdef|gh",
               {3, 4, 3},
               "abc|def|gh",
               {4, 5, 0},
               {BlankCells(4, 3, 3), ScrollWindowDown(5), DrawText(5, 0, "def")}},
              {"end of a line opens an empty line",
               "abc|gh",
               {3, 0, 3},
               "abc||gh",
               {4, 1, 0},
               {ScrollWindowDown(1)}},
              {"row 23 scrolls the whole window up",
               "abcdef",
               {4, 23, 4},
               "abcd|ef",
               {5, 23, 0},
               {BlankCells(23, 4, 2), ScrollWindowUp(0), DrawText(23, 0, "ef")}},
              {"row 22 opens row 23",
               "abcdef",
               {0, 22, 0},
               "|abcdef",
               {1, 23, 0},
               {BlankCells(22, 0, 6), ScrollWindowDown(23), DrawText(23, 0, "abcdef")}},
              {"column 74 still splits",
               Line74 + "|x",
               {74, 0, 74},
               Line74 + "||x",
               {75, 1, 0},
               {ScrollWindowDown(1)}},
              {"blanking stops at column 73",
               Line80,
               {70, 0, 70},
               std::string(70, 'a') + "|aaaabcdefg",
               {71, 1, 0},
               {BlankCells(0, 70, 4), ScrollWindowDown(1), DrawText(1, 0, "aaaabcdefg")}},
              {"ignored when the text is full", Full, {3, 0, 3}, Full, {3, 0, 3}, {}},
          });
}

TEST(EditorView, DeleteAtCursor) {
    const std::string fifty(50, 'p'), forty(40, 'q');
    Check(DeleteAtCursor,
          {
              {"a character: rest redrawn and one blank",
               "abcd|x",
               {1, 2, 1},
               "acd|x",
               {1, 2, 1},
               {DrawText(2, 1, "cd ")}},
              {"the last character of a line",
               "abcd",
               {3, 0, 3},
               "abc",
               {3, 0, 3},
               {DrawText(0, 3, " ")}},
              {"a CR joins 50 and 40 characters, cut at column 73",
               fifty + "|" + forty + "|z",
               {50, 2, 50},
               fifty + forty + "|z",
               {50, 2, 50},
               {ScrollWindowUp(3), DrawText(2, 50, std::string(24, 'q')), DrawText(3, 0, "z"),
                DrawStatusBar()}},
              {"a CR on row 23 scrolls nothing",
               "ab|cd",
               {2, 23, 2},
               "abcd",
               {2, 23, 2},
               {DrawText(23, 2, "cd"), DrawStatusBar()}},
              {"at the end of the text nothing", "ab", {2, 0, 2}, "ab", {2, 0, 2}, {}},
          });
}

TEST(EditorView, DeleteBeforeCursor) {
    Check(DeleteBeforeCursor,
          {
              {"inside a line", "abc", {3, 0, 3}, "ab", {2, 0, 2}, {DrawText(0, 2, " ")}},
              {"at column 0 joins with the line above",
               "abc|def",
               {4, 1, 0},
               "abcdef",
               {3, 0, 3},
               {ScrollWindowUp(1), DrawText(0, 3, "def"), DrawStatusBar()}},
              {"at column 0 of row 0 the window first scrolls down",
               "abc|def",
               {4, 0, 0},
               "abcdef",
               {3, 0, 3},
               {ScrollWindowDown(0), DrawText(0, 0, "abc"), ScrollWindowUp(1),
                DrawText(0, 3, "def"), DrawStatusBar()}},
              {"at position 0 nothing", "abc", {0, 0, 0}, "abc", {0, 0, 0}, {}},
              {"works on a full text",
               Full,
               {9, 0, 9},
               std::string(TextCapacity - 1, 'f'),
               {8, 0, 8},
               {DrawText(0, 8, std::string(66, 'f') + " ")}},
          });
}

TEST(EditorView, DeleteToLineEnd) {
    Check(DeleteToLineEnd,
          {
              {"column 0 removes the whole line",
               "abc|def|ghi",
               {0, 0, 0},
               "def|ghi",
               {0, 0, 0},
               {BlankCells(0, 0, 3), ScrollWindowUp(1), DrawText(0, 0, "def"),
                DrawText(1, 0, "ghi"), DrawStatusBar()}},
              {"an empty line is removed",
               "abc||ghi",
               {4, 1, 0},
               "abc|ghi",
               {4, 1, 0},
               {ScrollWindowUp(2), DrawText(1, 0, "ghi"), DrawStatusBar()}},
              {"mid-line removes the rest and joins the next line",
               "abcdef|ghi",
               {2, 0, 2},
               "abghi",
               {2, 0, 2},
               {BlankCells(0, 2, 4), ScrollWindowUp(1), DrawText(0, 2, "ghi"), DrawStatusBar()}},
              {"the last line is emptied and nothing joined",
               "abc|def",
               {4, 1, 0},
               "abc|",
               {4, 1, 0},
               {BlankCells(1, 0, 3)}},
              {"blanking stops at column 73",
               Line80 + "|z",
               {70, 0, 70},
               std::string(70, 'a') + "z",
               {70, 0, 70},
               {BlankCells(0, 70, 4), ScrollWindowUp(1), DrawText(0, 70, "z"), DrawStatusBar()}},
              {"the empty text: nothing", "", {0, 0, 0}, "", {0, 0, 0}, {}},
              {"the end of the text: nothing", "abc", {3, 0, 3}, "abc", {3, 0, 3}, {}},
          });
}

TEST(EditorView, CharacterLeftAndRight) {
    Check(CharacterLeft,
          {
              {"inside a line", "abc", {2, 0, 2}, "abc", {1, 0, 1}, {}},
              {"column 0 goes onto the CR above", "abcd|ef", {5, 3, 0}, "abcd|ef", {4, 2, 4}, {}},
              {"column 0 of row 0 scrolls down",
               "abcd|ef",
               {5, 0, 0},
               "abcd|ef",
               {4, 0, 4},
               {ScrollWindowDown(0), DrawText(0, 0, "abcd")}},
              {"position 0: nothing", "abc", {0, 0, 0}, "abc", {0, 0, 0}, {}},
          });
    Check(CharacterRight,
          {
              {"inside a line", "abc", {1, 0, 1}, "abc", {2, 0, 2}, {}},
              {"on a CR to the next row", "ab|cd", {2, 4, 2}, "ab|cd", {3, 5, 0}, {}},
              {"on a CR at row 23 scrolls up",
               "ab|cd",
               {2, 23, 2},
               "ab|cd",
               {3, 23, 0},
               {ScrollWindowUp(0), DrawText(23, 0, "cd")}},
              {"column 74 of a longer line continues on the next row",
               Line80,
               {74, 0, 74},
               Line80,
               {75, 1, 0},
               {}},
              {"the end of the text: nothing", "ab", {2, 0, 2}, "ab", {2, 0, 2}, {}},
          });
}

TEST(EditorView, LineUpAndDown) {
    Check(
        LineUp,
        {
            {"onto a shorter line: its CR", "ab|defgh", {7, 1, 4}, "ab|defgh", {2, 0, 2}, {}},
            {"onto a longer line: same column", "abcdef|gh", {9, 6, 2}, "abcdef|gh", {2, 5, 2}, {}},
            {"row 0 scrolls down and draws the new top line",
             "abcdef|gh",
             {8, 0, 1},
             "abcdef|gh",
             {1, 0, 1},
             {ScrollWindowDown(0), DrawText(0, 0, "abcdef")}},
            {"the first line: nothing", "abc|de", {2, 0, 2}, "abc|de", {2, 0, 2}, {}},
        });
    Check(LineDown,
          {
              {"onto a shorter line: the end of the text",
               "defgh|ab",
               {4, 0, 4},
               "defgh|ab",
               {8, 1, 2},
               {}},
              {"onto a shorter line: its CR", "defgh|ab|c", {4, 0, 4}, "defgh|ab|c", {8, 1, 2}, {}},
              {"the empty line after a final CR", "abc|", {1, 0, 1}, "abc|", {4, 1, 0}, {}},
              {"row 23 scrolls up and draws the new bottom line",
               "ab|" + Line80,
               {1, 23, 1},
               "ab|" + Line80,
               {4, 23, 1},
               {ScrollWindowUp(0), DrawText(23, 0, Line74)}},
              {"the last line: nothing", "abc|de", {4, 1, 1}, "abc|de", {4, 1, 1}, {}},
          });
}

TEST(EditorView, HomeAndEnd) {
    Check([](EditorState& s, ScreenEffects&) { CursorToLineStart(s); },
          {
              {"first line", "abc|de", {2, 0, 2}, "abc|de", {0, 0, 0}, {}},
              {"last line", "abc|de", {6, 1, 2}, "abc|de", {4, 1, 0}, {}},
          });
    Check([](EditorState& s, ScreenEffects&) { CursorToLineEnd(s); },
          {
              {"first line: onto its CR", "abc|de", {1, 0, 1}, "abc|de", {3, 0, 3}, {}},
              {"last line: the end of the text", "abc|de", {4, 1, 0}, "abc|de", {6, 1, 2}, {}},
              {"a line longer than 74: the column stops at 74",
               Line80,
               {0, 0, 0},
               Line80,
               {80, 0, 74},
               {}},
          });
}

std::string NumberedLines(int count) {
    std::string lines;
    for (int line = 0; line < count; ++line)
        lines += "L" + std::to_string(line / 10) + std::to_string(line % 10) + "|";
    return lines;  // line n starts at 4 n
}

TEST(EditorView, PageDown) {
    const std::string thirty = NumberedLines(30);
    Check(PageDown, {
                        {"past the next 24 CRs",
                         thirty,
                         {1, 0, 1},
                         thirty,
                         {96, 0, 0},
                         {ClearScreen(), DrawStatusBar(), DrawText(0, 0, "L24"),
                          DrawText(1, 0, "L25"), DrawText(2, 0, "L26"), DrawText(3, 0, "L27"),
                          DrawText(4, 0, "L28"), DrawText(5, 0, "L29")}},
                        {"fewer than 24 CRs: the end of the text",
                         "ab|cd|ef",
                         {1, 0, 1},
                         "ab|cd|ef",
                         {8, 0, 0},
                         {ClearScreen(), DrawStatusBar()}},
                    });
}

TEST(EditorView, PageUp) {
    const std::string forty = NumberedLines(40);
    ScreenEffects window{ClearScreen(), DrawStatusBar()};
    for (int line = 6; line < 30; ++line)
        window.push_back(DrawText(line - 6, 0, forty.substr(size_t(4 * line), 3)));
    Check(PageUp, {
                      {"24 lines above", forty, {4 * 30 + 2, 12, 2}, forty, {24, 0, 0}, window},
                      {"from a CR", forty, {4 * 30 + 3, 12, 3}, forty, {24, 0, 0}, window},
                      {"fewer than 24 lines above: position 0",
                       "ab|cd|ef",
                       {7, 2, 1},
                       "ab|cd|ef",
                       {0, 0, 0},
                       {ClearScreen(), DrawStatusBar(), DrawText(0, 0, "ab"), DrawText(1, 0, "cd"),
                        DrawText(2, 0, "ef")}},
                  });
}

TEST(EditorView, WholeScreenStopsAtRow23AndCutsAtColumn73) {
    EditorState state{TextBuffer(Crs(Line80 + "|" + NumberedLines(30)))};
    ScreenEffects effects;
    DrawWholeScreen(state, effects);
    // One status bar and 24 rows. This is an ASSERT because the indexing below would run past the
    // end of a shorter list.
    ASSERT_EQ(effects.size(), 25u);
    EXPECT_EQ(effects[0], DrawStatusBar());
    EXPECT_EQ(effects[1], DrawText(0, 0, Line74));
    // The long line takes row 0, so L00 is on row 1 and L22 on row 23.
    EXPECT_EQ(effects[24], DrawText(23, 0, "L22"));
}

}  // namespace
