// Positions in a text whose lines end with a single CR.
#include "editor/text_buffer.h"

#include <gtest/gtest.h>

namespace {

// Tests write a CR as '|'.
TextBuffer Text(std::string bytes) {
    for (char& byte : bytes)
        if (byte == '|') byte = '\r';
    return TextBuffer(std::move(bytes));
}

TEST(TextBuffer, LineBoundaries) {
    const TextBuffer text = Text("ab|cde||f");  // lines "ab", "cde", "", "f"
    const struct {
        size_t position;
        size_t start;
        size_t end;
        bool above;
        bool below;
    } cases[] = {
        {0, 0, 2, false, true}, {2, 0, 2, false, true},  // on the first line's CR
        {3, 3, 6, true, true},  {6, 3, 6, true, true},  {7, 7, 7, true, true},  // the empty line
        {8, 8, 9, true, false}, {9, 8, 9, true, false},  // the last line and the text's end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text.LineStart(c.position), c.start) << c.position;
        EXPECT_EQ(text.LineEndFrom(c.position), c.end) << c.position;
        EXPECT_EQ(text.HasLineAbove(c.position), c.above) << c.position;
        EXPECT_EQ(text.HasLineBelow(c.position), c.below) << c.position;
    }
}

TEST(TextBuffer, LineAfterAFinalLineEndCounts) {
    const TextBuffer text = Text("ab|");
    EXPECT_TRUE(text.HasLineBelow(1));
    EXPECT_FALSE(text.HasLineBelow(3));
    EXPECT_EQ(text.LineStart(3), 3u);
    EXPECT_FALSE(text.IsLineEnd(3));  // the end of the text is not a line end
}

TEST(TextBuffer, PageMovesCountLineEnds) {
    std::string lines;
    for (int line = 0; line < 60; ++line)
        lines += "L" + std::to_string(line / 10) + std::to_string(line % 10) + "|";
    const TextBuffer text = Text(lines);  // line n starts at 4 n
    const struct {
        size_t from;
        int count;
        size_t forward;
        size_t back;
    } cases[] = {
        {0, 24, 96, 0},
        {2, 24, 96, 0},  // from inside line 0
        {4 * 30 + 1, 24, 4 * 54, 4 * 6},
        {4 * 30 + 3, 24, 4 * 54, 4 * 6},  // on line 30's CR
        {4 * 50, 24, 240, 4 * 26},        // fewer than 24 CRs ahead: the end of the text
        {240, 24, 240, 4 * 36},           // the empty line after the final CR is line 60
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text.PastLineEnds(c.from, c.count), c.forward) << c.from;
        EXPECT_EQ(text.LineStartAbove(c.from, c.count), c.back) << c.from;
    }
}

// Page up walks back from the cursor counting the CRs it passes, and stops on position 0 without
// looking at it: a CR there, ending an empty first line, is never counted.
TEST(TextBuffer, PageUpNeverCountsACrAtPositionZero) {
    std::string lines = "|";  // an empty line 0; line n from 1 on starts at 4 n - 3
    for (int line = 1; line < 40; ++line)
        lines += "L" + std::to_string(line / 10) + std::to_string(line % 10) + "|";
    const TextBuffer text = Text(lines);
    const struct {
        size_t from;
        size_t back;
    } cases[] = {
        {4 * 25 - 3, 0},          // line 25: its 25th CR above is the one at position 0
        {4 * 25 - 1, 0},          // inside line 25
        {4 * 26 - 3, 4 * 2 - 3},  // line 26: 24 lines above is line 2
        {4 * 24 - 3, 0},          // fewer than 25 CRs above
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.LineStartAbove(c.from, 24), c.back) << c.from;
}

TEST(TextBuffer, StepIntoLineStopsAtItsEnd) {
    const TextBuffer text = Text("abcdef|xy");
    EXPECT_EQ(text.StepIntoLine(0, 4), 4u);
    EXPECT_EQ(text.StepIntoLine(0, 9), 6u);  // onto the CR
    EXPECT_EQ(text.StepIntoLine(7, 5), 9u);  // the end of the text
    EXPECT_EQ(text.LinePart(2, 74), "cdef");
    EXPECT_EQ(text.LinePart(2, 3), "cde");
}

TEST(TextBuffer, InsertRefusedWhenFull) {
    TextBuffer text(std::string(TextCapacity - 1, 'x'));
    EXPECT_TRUE(text.Insert(0, 'a'));
    EXPECT_EQ(text.Length(), TextCapacity);
    EXPECT_TRUE(text.IsFull());
    EXPECT_FALSE(text.Insert(0, 'b'));
    EXPECT_EQ(text.Bytes().front(), 'a');
    text.Erase(0, 2);
    EXPECT_EQ(text.Length(), TextCapacity - 2);
}

}  // namespace
