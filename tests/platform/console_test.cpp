#include "platform/screen/console.h"

#include "platform/start/exit_chain.h"
#include "support/halt_throws.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class Console : public testing::Test {
protected:
    void SetUp() override {
        StartHeadlessConsole(25);
        // From here a Halt throws ProgramHalted, which a test can catch, and does not end the test
        // process.
        ThrowOnHalt(true);
    }
    void TearDown() override { ThrowOnHalt(false); }
};

// The attribute is blink in bit 7, background in bits 4 to 6 and foreground in bits 0 to 3. 143 on
// 1 is 128 + 15 on 1, so 0x80 | 0x10 | 0x0F = 0x9F. Background 12 keeps 12 & 7 = 4, which gives
// 0x4F under white.
TEST_F(Console, TextColorAndBackgroundMakeThePcAttribute) {
    const struct {
        int foreground;
        int background;
        uint8_t attribute;
    } cases[] = {
        {140, 0, 0x8C},  // blinking light red
        {143, 1, 0x9F},  // blinking white on blue
        {14, 1, 0x1E},   // yellow on blue
        {15, 12, 0x4F},  // a background of 8 or more keeps its low three bits
        {7, 0, 0x07},
    };
    for (const auto& c : cases) {
        TextColor(c.foreground);
        TextBackground(c.background);
        EXPECT_EQ(TextAttr(), c.attribute) << c.foreground << "/" << c.background;
        ConsoleWrite("x");
        // WhereX counts from 1 and stands one past the written x, hence the 2: after the first
        // write it is 2 and the cell is column 0.
        EXPECT_EQ(Screen().At(0, WhereX() - 2).attribute, c.attribute);
    }
}

TEST_F(Console, TextBackgroundKeepsTheBlinkBit) {
    TextColor(140);
    TextBackground(3);
    TextColor(140);
    // 140 is 128 + 12, so blink 0x80, background 0x30 and foreground 0x0C add up to 0xBC.
    EXPECT_EQ(TextAttr(), 0xBC);
    TextColor(4);  // a colour below 128 stops the blinking
    EXPECT_EQ(TextAttr(), 0x34);
}

TEST_F(Console, WindowAndGotoXYAreOneBasedAndRelative) {
    Window(1, 1, 80, 24);  // the door's window above the status row
    GotoXY(80, 24);
    EXPECT_EQ(Screen().CursorRow(), 23);
    EXPECT_EQ(Screen().CursorColumn(), 79);
    ConsoleWrite("Z");  // the last cell of the window scrolls it, never the 25th row
    // Z was written on row 23, and the scroll that followed moved it up to row 22. The cursor
    // stays on the window's last line.
    EXPECT_EQ(Screen().At(22, 79).code, 'Z');
    EXPECT_EQ(WhereY(), 24);

    Window(11, 6, 30, 10);
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 1);
    // Relative to a window starting at column 11, row 6, this is column 13, row 7 of the screen,
    // or At(6, 12) counted from 0.
    GotoXY(3, 2);
    ConsoleWrite("a");
    EXPECT_EQ(Screen().At(6, 12).code, 'a');
    EXPECT_EQ(WhereX(), 4);
    // The window is 30 - 11 + 1 = 20 columns wide, so column 21 does not exist.
    GotoXY(21, 1);  // outside the window: ignored
    EXPECT_EQ(WhereX(), 4);
    Window(10, 5, 9, 8);  // an invalid window is ignored too
    // The Rect holds top, left, bottom, right, from 0 and with the last two exclusive: rows 6-10
    // become 5 to 10, columns 11-30 become 10 to 30.
    EXPECT_EQ(Screen().Window(), (Rect{5, 10, 10, 30}));
}

TEST_F(Console, ClrScrAndClrEolWorkInsideTheWindow) {
    for (int row = 1; row <= 25; ++row) {
        GotoXY(1, row);
        ConsoleWrite(std::string(row == 25 ? 79 : 80, '#'));
    }
    Window(1, 1, 80, 24);
    TextBackground(1);
    ClrScr();
    EXPECT_EQ(Screen().At(23, 79), (Cell{' ', 0x17}));
    EXPECT_EQ(Screen().At(24, 0).code, '#');
    Window(1, 25, 40, 25);
    GotoXY(11, 1);
    ClrEol();
    EXPECT_EQ(Screen().RowText(24),
              std::string(10, '#') + std::string(30, ' ') + std::string(39, '#') + " ");
}

TEST_F(Console, BiosCallsUseZeroBasedInclusiveCorners) {
    for (int row = 0; row < 25; ++row) {
        BiosSetCursor(row, 0);
        // A letter for each row, A to Y, shows where a row has moved. 79 columns keep row 24 from
        // scrolling.
        ConsoleWrite(std::string(79, char('A' + row)));
    }
    // Tessun's window: rows 0-23, columns 0-74, blank lines in attribute 7.
    BiosScrollUp(0, 0, 23, 74, 1, 0x07);
    // Row 1 has moved up to row 0, but column 75 and row 24 lie outside the corners and keep their
    // letters.
    EXPECT_EQ(Screen().At(0, 74).code, 'B');
    EXPECT_EQ(Screen().At(0, 75).code, 'A');
    EXPECT_EQ(Screen().At(23, 74).code, ' ');
    EXPECT_EQ(Screen().At(24, 0).code, 'Y');
    BiosScrollDown(5, 0, 23, 74, 1, 0x07);
    // After the scroll up, row 5 held G. Scrolling down from row 5 blanks it and pushes G to row
    // 6, while F on row 4 is above the area.
    EXPECT_EQ(Screen().At(5, 0).code, ' ');
    EXPECT_EQ(Screen().At(6, 0).code, 'G');
    EXPECT_EQ(Screen().At(4, 0).code, 'F');
    BiosSetCursor(24, 79);
    EXPECT_EQ(Screen().CursorRow(), 24);
    EXPECT_EQ(Screen().CursorColumn(), 79);
    // Bit 5 of the start line is the PC's way to switch the cursor off.
    BiosSetCursorShape(0x20, 0x00);
    EXPECT_FALSE(Screen().CursorVisible());
}

TEST_F(Console, SaveScreenRestoresTextColoursAndCursor) {
    TextColor(14);
    GotoXY(5, 3);
    ConsoleWrite("saved");
    const ScreenSnapshot saved = SaveScreen();
    // Clearing and writing again changes both the text and the cursor position, so what is checked
    // below has to come from the snapshot.
    ClrScr();
    ConsoleWrite("help screen");
    RestoreScreen(saved);
    EXPECT_EQ(Screen().RowText(2).substr(4, 5), "saved");
    EXPECT_EQ(Screen().At(2, 4).attribute, 0x0E);
    EXPECT_EQ(WhereX(), 10);
    EXPECT_EQ(WhereY(), 3);
}

// An extended key takes two ReadKey calls, so the two queued keys need three calls.
TEST_F(Console, ReadKeyGivesAnExtendedKeyAsZeroThenTheScanCode) {
    const BiosKey keys[] = {{0, 0x3B}, {'a', 0x1E}};
    QueueKeys(keys);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_TRUE(KeyPressed());  // the scan code is still to come
    EXPECT_EQ(ReadKey(), 0x3B);
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_FALSE(KeyPressed());
}

TEST_F(Console, QueueTextGivesThePcScanCodes) {
    QueueText("\r\x1b\bqA1z ");
    const BiosKey expected[] = {{13, 0x1C},  {27, 0x01},  {8, 0x0E},   {'q', 0x10},
                                {'A', 0x1E}, {'1', 0x02}, {'z', 0x2C}, {' ', 0x39}};
    for (const BiosKey& key : expected)
        EXPECT_EQ(ReadBiosKey(), key) << int(key.character);
}

TEST_F(Console, WaitingForAKeyWithNoneLeftEndsTheProgram) {
    QueueText("x");
    EXPECT_EQ(ReadBiosKey().character, 'x');
    try {
        ReadBiosKey();
        // FAIL leaves the test at once. It is reached only if ReadBiosKey returns with the queue
        // empty.
        FAIL() << "no halt";
    } catch (const ProgramHalted& halted) {
        EXPECT_EQ(halted.exit_code, 0);
    }
}

TEST_F(Console, ReadLineEchoesAndHandlesBackspace) {
    GotoXY(1, 5);
    QueueText("abx\bc\r");
    EXPECT_EQ(ReadLine(), "abc");
    // The backspace takes back the x, and c goes into its cell. Enter then moves the cursor to the
    // start of row 6.
    EXPECT_EQ(Screen().RowText(4).substr(0, 4), "abc ");
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 6);

    QueueText("123456\r");
    EXPECT_EQ(ReadLine(4), "1234");  // the rest is refused, not echoed
    EXPECT_EQ(Screen().RowText(5).substr(0, 5), "1234 ");
}

TEST_F(Console, SoundRingsTheBellAndKeepsTheTone) {
    EXPECT_EQ(ToneCount(), 0);
    Sound(880, 0);
    Sound(440, 0);
    EXPECT_EQ(ToneCount(), 2);
    EXPECT_EQ(LastTone().frequency_hz, 440);
}

TEST_F(Console, WrittenBellsRingTheSpeakerAndGlyphsDoNot) {
    ConsoleWrite("a\ab\a");
    ConsoleWriteLn("\a");
    // Two bells from the first write and one from the second. TakeBells also resets the count, so
    // asking again gives 0.
    EXPECT_EQ(TakeBells(), 3);
    EXPECT_EQ(TakeBells(), 0);
    ConsoleWriteGlyphs("\a");
    EXPECT_EQ(TakeBells(), 0);
    // A rung bell takes up no cell, so a and b are adjacent. As a glyph, code 7 is stored in a
    // cell, here at the start of the row after ConsoleWriteLn.
    EXPECT_EQ(Screen().RowText(0).substr(0, 3), "ab ");
    EXPECT_EQ(Screen().At(1, 0).code, 7);
}

TEST_F(Console, HeadlessConsoleStartsFresh) {
    ConsoleWrite("old");
    TextColor(12);
    Window(5, 5, 10, 10);
    QueueText("k");
    // A second start has to drop everything changed above: text, colour, window and waiting keys.
    StartHeadlessConsole(50);
    EXPECT_EQ(ScreenRows(), 50);
    EXPECT_EQ(Screen().At(0, 0).code, ' ');
    EXPECT_EQ(TextAttr(), 0x07);
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(KeyboardDescriptor(), -1);
}

}  // namespace
}  // namespace platform
