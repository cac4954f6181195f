#include "doorrt/input/door_input.h"

#include "support/door_fixture.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <vector>

namespace {

using DoorInput = DoorFixture;

std::vector<int> ReadUntilNoKeyIsLeft() {
    std::vector<int> keys;
    try {
        for (;;)
            keys.push_back(DoorReadChar());
    } catch (const ProgramHalted&) {
    }
    return keys;
}

TEST_F(DoorInput, EscapeSequencesAndSwallowedKeys) {
    const struct {
        std::string typed;
        std::vector<int> read;
    } cases[] = {
        {"\x1B", {27}},              // Escape alone
        {"\x1Bx", {27, 'x'}},        // Escape now, the next key on the next read
        {"\x1B[A", {5}},             // cursor up as Ctrl-E
        {"\x1B[B", {24}},            // down as Ctrl-X
        {"\x1B[C", {4}},             // right as Ctrl-D
        {"\x1B[D", {19}},            // left as Ctrl-S
        {"\x1B[2~z", {'z'}},         // Insert and its kin are dropped, reading goes on
        {"\x1B[Hq", {'q'}},          // an unknown final letter is dropped too
        {"\x1B[15~z", {'z'}},        // F5 whole, its "~" too
        {"\x1B[1;5A", {5}},          // Ctrl-Up is the up arrow, not "5" and "A"
        {"\x1B[1;5Dq", {19, 'q'}},   // Ctrl-Left the left arrow
        {"\x1BOA", {5}},             // up in the cursor-key mode of applications
        {"\x1BOPq", {'q'}},          // F1 as xterm sends it: no Escape, no "O", no "P"
        {"\x01q\x0Eq", {'q', 'q'}},  // Ctrl-A and Ctrl-N never come through
        {"\x1B\x01", {27}},          // an Escape before a swallowed key
        {"ab\r", {'a', 'b', '\r'}},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole(25);
        DoorInfo.Run.PendingKey = 0;
        QueueText(c.typed);
        EXPECT_EQ(ReadUntilNoKeyIsLeft(), c.read) << testing::PrintToString(c.typed);
    }
}

TEST_F(DoorInput, LocalExtendedKeyIsItsScanCode) {
    const platform::BiosKey f1{0, 0x3B};
    QueueKeys({&f1, 1});
    EXPECT_EQ(DoorReadChar(), 59);
    EXPECT_FALSE(DoorInfo.Run.KeyFromRemote);
}

// Keys are answered at once; only a lone Escape waits its 20 ms for the rest of a sequence.
TEST_F(DoorInput, OnlyAnEscapeWaitsForTheRestOfASequence) {
    QueueText("ab");
    DoorReadChar();
    DoorReadChar();
    EXPECT_EQ(Clock().ElapsedMs(), 0);
    QueueText("\x1B");
    EXPECT_EQ(DoorReadChar(), 27);
    EXPECT_EQ(Clock().ElapsedMs(), 20);
}

TEST_F(DoorInput, ReadingAKeyRestartsTheLineCount) {
    DoorInfo.Run.LineCount = 17;
    QueueText("a");
    DoorReadChar();
    EXPECT_EQ(DoorInfo.Run.LineCount, 1);
}

TEST_F(DoorInput, KeyPressedNeitherTakesAKeyNorSeesTheOneKeptBack) {
    EXPECT_FALSE(DoorKeyPressed());
    QueueText("k");
    EXPECT_TRUE(DoorKeyPressed());
    EXPECT_TRUE(DoorKeyPressed());
    EXPECT_EQ(DoorReadChar(), 'k');
    DoorInfo.Run.PendingKey = 'x';
    EXPECT_FALSE(DoorKeyPressed());
}

}  // namespace
