// What the caller receives and sends over the link: the exact bytes of the door I/O.
#include "doorrt/input/door_input.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/door_stream.h"
#include "doorrt/supervision/door_exit.h"
#include "support/door_link_fixture.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

#include <vector>

namespace {

using DoorLink = DoorLinkFixture;

TEST_F(DoorLink, ColourCodes) {
    // The low three bits of a foreground are reordered, because the PC palette and ANSI swap red
    // and blue, and bit 3 becomes the bold attribute: 14 is 8 + 6, so it gives 1;33. A background
    // loses its bright bit, so 12 gives the 41 of plain 4, and 8 gives black.
    const struct {
        void (*set)(uint16_t);
        uint16_t color;
        const char* bytes;
    } cases[] = {
        {DoorSetFore, 7, "\x1B[0;37m"},  {DoorSetFore, 15, "\x1B[1;37m"},
        {DoorSetFore, 14, "\x1B[1;33m"}, {DoorSetFore, 4, "\x1B[0;31m"},
        {DoorSetFore, 1, "\x1B[0;34m"},  {DoorSetFore, 0, "\x1B[0;30m"},
        {DoorSetFore, 9, "\x1B[1;34m"},  {DoorSetBack, 8, "\x1B[40m"},
        {DoorSetBack, 12, "\x1B[41m"},   {DoorSetBack, 1, "\x1B[44m"},
        {DoorSetBack, 6, "\x1B[43m"},    {DoorSetBack, 0, "\x1B[40m"},
    };
    for (const auto& c : cases) {
        c.set(c.color);
        EXPECT_EQ(Received(), c.bytes) << c.color;
    }
}

// Both colour calls stay silent without ANSI, while the clear still reaches the caller.
TEST_F(DoorLink, WithoutAnsiOnlyTheClearToEndOfLineIsSent) {
    DoorInfo.Ansi = false;
    DoorSetFore(14);
    DoorSetBack(1);
    DoorClearEol();
    EXPECT_EQ(Received(), "\x1B[K");
}

TEST_F(DoorLink, TextLinesAndClearScreen) {
    // The form feed goes out in both modes; the cursor home and the erase follow it only with
    // ANSI.
    const struct {
        bool ansi;
        const char* clear;
    } cases[] = {{true, "\f\x1B[H\x1B[2J"}, {false, "\f"}};
    for (const auto& c : cases) {
        DoorInfo.Ansi = c.ansi;
        DoorWrite("Hi");
        DoorWriteLn(" there");
        DoorClearScreen();
        DoorWriteLn();
        EXPECT_EQ(Received(), std::string("Hi there\r\n") + c.clear + "\r\n") << c.ansi;
    }
}

TEST_F(DoorLink, QuietStillSendsTheBell) {
    DoorInfo.Quiet = true;
    DoorWrite("a\ab");
    EXPECT_EQ(Received(), "a\ab");
    EXPECT_EQ(TakeBells(), 0);
}

TEST_F(DoorLink, MorePauseWaitsForTheCallersKey) {
    DoorInfo.MorePrompt = true;
    std::string expected;
    // The line count starts at 1, so 22 lines bring it to 23 and the pause is still one line away.
    for (int line = 1; line <= 22; ++line) {
        DoorWriteLn("x");
        expected += "x\r\n";
    }
    EXPECT_EQ(Received(), expected);
    // The key has to be on the link before the 23rd line, because DoorWriteLn does not return
    // until the pause has read one.
    pair.Send("k");
    DoorWriteLn("x");
    // The word stays on the caller's screen under the cursor until later output overwrites it.
    EXPECT_EQ(Received(), "x\r\n<More>\b\b\b\b\b\b");
    // Rows count from 0, so row 23 lies just below the 23 lines; locally the word has been erased.
    EXPECT_EQ(Row(23), "");
}

TEST_F(DoorLink, OutputChannelPassesEveryCharacterOn) {
    OpenDoorOutput();
    DoorOutput << "Returning To "
               << "Moon Base"
               << " ..." << '\n'
               << 7;
    EXPECT_EQ(Received(), "Returning To Moon Base ...\r\n7");
}

std::vector<int> ReadCallersKeys(int count) {
    std::vector<int> keys;
    for (int key = 0; key < count; ++key) {
        keys.push_back(DoorReadChar());
        EXPECT_TRUE(DoorInfo.Run.KeyFromRemote);
    }
    return keys;
}

TEST_F(DoorLink, CallersEscapeSequences) {
    const struct {
        std::string sent;
        std::vector<int> read;
    } cases[] = {
        {"\x1B[A", {5}},      {"\x1B[D", {19}},     {"\x1B[2~z", {'z'}},
        {"\x1Bx", {27, 'x'}}, {"\x01\x0Eq", {'q'}}, {"r\r", {'r', '\r'}},
    };
    for (const auto& c : cases) {
        pair.Send(c.sent);
        ASSERT_TRUE(WaitCharReady());
        EXPECT_EQ(ReadCallersKeys(int(c.read.size())), c.read) << testing::PrintToString(c.sent);
        EXPECT_FALSE(DoorKeyPressed());
    }
}

TEST_F(DoorLink, ALocalKeyInTheSamePassWins) {
    pair.Send("c");
    ASSERT_TRUE(WaitCharReady());
    // The caller's key is already waiting at this point, so the result shows precedence and not
    // order of arrival.
    QueueText("s");
    EXPECT_EQ(DoorReadChar(), 's');
}

TEST_F(DoorLink, ExitFlushesAndClosesTheLink) {
    DoorWrite("bye");
    DoorExit();
    EXPECT_EQ(Received(), "bye");
    EXPECT_FALSE(DoorInfo.Run.LinkOpened);
    // The text mode switch clears the screen after the notice.
    EXPECT_EQ(Row(0), "");
}

TEST_F(DoorLink, ALocalCallSendsNothing) {
    DoorInfo.Run.LinkOpened = false;
    DoorWriteLn("local");
    DoorSetFore(12);
    DoorClearScreen();
    DoorClearEol();
    DoorExit();
    EXPECT_EQ(pair.Received(0), "");
}

}  // namespace
