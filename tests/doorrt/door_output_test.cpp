#include "doorrt/output/door_output.h"

#include "doorrt/input/door_input.h"
#include "support/door_fixture.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

namespace {

using DoorOutputTest = DoorFixture;

// Numbering restarts at 1 with each call, so a test that continues a page writes its next line
// itself.
void WriteLines(int count) {
    for (int line = 1; line <= count; ++line)
        DoorWriteLn("line " + std::to_string(line));
}

TEST_F(DoorOutputTest, MoreComesAfterTheTwentyThirdLine) {
    DoorInfo.MorePrompt = true;
    EXPECT_FALSE(StopsWaitingForAKey([] { WriteLines(22); }));
    // No key is queued: the pause is the read that ends the headless run.
    EXPECT_TRUE(StopsWaitingForAKey([] { DoorWriteLn("line 23"); }));
    EXPECT_EQ(Row(23), "<More>");
    EXPECT_EQ(Row(22), "line 23");
}

TEST_F(DoorOutputTest, TheKeyOfTheMorePauseErasesTheWordLocally) {
    DoorInfo.MorePrompt = true;
    QueueText(" ");
    WriteLines(23);
    EXPECT_EQ(Row(23), "");
    EXPECT_EQ(platform::Screen().CursorColumn(), 0);
    EXPECT_EQ(DoorInfo.Run.LineCount, 1);
    EXPECT_FALSE(platform::KeyPressed());
}

TEST_F(DoorOutputTest, AKeyReadRestartsTheCountAndWriteNeverCounts) {
    DoorInfo.MorePrompt = true;
    // Without the reset by the key read, the third of the 22 lines below would be the 23rd and
    // would pause.
    WriteLines(20);
    QueueText("k");
    DoorReadChar();
    for (int text = 0; text < 100; ++text)
        DoorWrite("x");
    EXPECT_FALSE(StopsWaitingForAKey([] { WriteLines(22); }));
    EXPECT_TRUE(StopsWaitingForAKey([] { WriteLines(1); }));
}

TEST_F(DoorOutputTest, WithoutTheMorePromptTheCountJustWraps) {
    DoorInfo.MorePrompt = false;
    EXPECT_FALSE(StopsWaitingForAKey([] { WriteLines(60); }));
    EXPECT_EQ(DoorInfo.Run.LineCount, 60 % 23 + 1);
}

TEST_F(DoorOutputTest, QuietKeepsTheBellsOffTheLocalScreen) {
    const struct {
        bool quiet;
        int bells;
    } cases[] = {{false, 2}, {true, 0}};
    for (const auto& c : cases) {
        // A new console for each case keeps row 0 and the bells of the previous case out of the
        // checks.
        platform::StartHeadlessConsole(25);
        DoorInfo.Quiet = c.quiet;
        DoorWrite("a\ab");
        DoorWriteLn("\a");
        EXPECT_EQ(TakeBells(), c.bells) << c.quiet;
        EXPECT_EQ(Row(0), "ab") << c.quiet;
    }
}

TEST_F(DoorOutputTest, ClearScreenKeepsTheStatusRow) {
    platform::Window(1, 1, 80, 25);
    platform::GotoXY(1, 25);
    platform::ConsoleWrite("status");
    platform::Window(1, 1, 80, 24);
    WriteLines(3);
    DoorInfo.Run.LineCount = 9;
    DoorClearScreen();
    EXPECT_EQ(Row(0), "");
    EXPECT_EQ(Row(24), "status");
    EXPECT_EQ(platform::Screen().CursorRow(), 0);
    EXPECT_EQ(DoorInfo.Run.LineCount, 1);
}

TEST_F(DoorOutputTest, ClearEolClearsFromTheCursor) {
    DoorWrite("abcdef");
    // GotoXY counts from 1 and CursorColumn from 0, so column 3 is reported as 2.
    platform::GotoXY(3, 1);
    DoorClearEol();
    EXPECT_EQ(Row(0), "ab");
    EXPECT_EQ(platform::Screen().CursorColumn(), 2);
}

}  // namespace
