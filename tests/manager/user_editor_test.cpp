// The user editor's screen, its slot grid and its commands, run in-process on a real KIVOTA.USR.
// A run that ends with Q leaves the last screen drawn in place for the checks.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/halt_throws.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

namespace {

using UserEditorTest = ManagerTest;

// Drives the user editor with queued keys and checks the caller file and the screen cells
// afterwards. Keys that end in q let the editor return, which RunUserEditor relies on. A test that
// wants to look at a half-finished prompt queues too few keys instead and expects ProgramHalted
// when they run out. Records are numbered from 1 on the screen and from 0 in the vector read back,
// and so are slots.
void RunUserEditor(std::string_view typed) {
    QueueText(typed);
    UserEditor();
}

void WriteThreeCallers() {
    WriteUserFile({UserWithSlots("ANN ONE", {{1, 1}}), UserWithSlots("BOB TWO", {{1, 2}}),
                   UserWithSlots("CAT THREE", {{1, 3}})});
}

TEST_F(UserEditorTest, ScreenHeaderNameAndCommands) {
    WriteThreeCallers();
    RunUserEditor("q");
    ExpectCells(1, 1, "[User record 1 of 3]", 0x0E);
    EXPECT_EQ(TrimmedRow(2), "");
    ExpectCells(1, 3, "Name: ", 0x0A);
    ExpectCells(7, 3, "ANN ONE", 0x0C);
    ExpectCells(1, 4, "Seen Tags - ", 0x0A);
    EXPECT_EQ(TrimmedRow(5), "");
    EXPECT_EQ(TrimmedRow(19), "");
    EXPECT_EQ(TrimmedRow(20),
              "([) Previous, (]) Next, (N)ame, (R)eset Tags, (S)earch Users, (U)ser #");
    EXPECT_EQ(TrimmedRow(21), "(E)dit Tags, (L)ist Users, (G)lobal Options, (Q)uit:");
    ExpectCells(1, 20, "(", 0x0C);
    ExpectCells(2, 20, "[", 0x0F);
    ExpectCells(3, 20, ") Previous, (", 0x0C);
    ExpectCells(16, 20, "]", 0x0F);
    ExpectCells(64, 20, "U", 0x0F);
    ExpectCells(65, 20, ")ser #", 0x0C);
    ExpectCells(2, 21, "E", 0x0F);
    ExpectCells(47, 21, "Q", 0x0F);
    ExpectCells(48, 21, ")uit: ", 0x0C);
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 21);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 54);
}

// Values 7, 42, 100 and 250 on the first grid line (labels one column shorter) and the second.
TEST_F(UserEditorTest, SlotGridText) {
    WriteUserFile(
        {UserWithSlots("GRID", {{1, 7}, {2, 42}, {4, 250}, {9, 7}, {10, 42}, {12, 250}})});
    RunUserEditor("q");
    EXPECT_EQ(TrimmedRow(6), "   1:   7   2:  42  3: 100   4:   5: 100   6: 100   7: 100   8: 100");
    EXPECT_EQ(TrimmedRow(7),
              "   9:   7   10:  42  11: 100  12:   13: 100  14: 100  15: 100  16: 100");
    EXPECT_EQ(TrimmedRow(8),
              "  17: 100  18: 100  19: 100  20: 100  21: 100  22: 100  23: 100  24: 100");
    EXPECT_EQ(TrimmedRow(18), "  97: 100  98: 100  99: 100");
    ExpectCells(1, 6, " ", 0x0F);
    ExpectCells(2, 6, "  1: ", 0x09);
    ExpectCells(7, 6, "  7 ", 0x0F);
    ExpectCells(16, 6, " 42", 0x0F);
    ExpectCells(24, 6, "100 ", 0x0F);
    ExpectCells(28, 6, "  4: ", 0x09);
    ExpectCells(1, 7, "   9: ", 0x09);
    ExpectCells(7, 7, "  7 ", 0x0F);
    ExpectCells(11, 7, "  10: ", 0x09);
}

TEST_F(UserEditorTest, StepsWrapAroundBothEnds) {
    const struct {
        std::string_view typed;
        std::string_view shown;
    } cases[] = {
        {"[q", "[User record 3 of 3]"},
        {"]]]q", "[User record 1 of 3]"},
        {"]]q", "[User record 3 of 3]"},
        {"][q", "[User record 1 of 3]"},
    };
    for (const auto& c : cases) {
        WriteThreeCallers();
        RunUserEditor(c.typed);
        EXPECT_EQ(TrimmedRow(1), c.shown) << c.typed;
    }
}

TEST_F(UserEditorTest, GotoUser) {
    const struct {
        std::string_view typed;
        std::string_view shown;
    } cases[] = {
        {"]u0\rq", "[User record 1 of 3]"}, {"]u1\rq", "[User record 1 of 3]"},
        {"u3\rq", "[User record 3 of 3]"},  {"]u4\rq", "[User record 2 of 3]"},
        {"]u999q", "[User record 2 of 3]"}, {"]u\rq", "[User record 2 of 3]"},
        {"u003q", "[User record 3 of 3]"},
    };
    for (const auto& c : cases) {
        WriteThreeCallers();
        RunUserEditor(c.typed);
        EXPECT_EQ(TrimmedRow(1), c.shown) << c.typed;
    }
}

TEST_F(UserEditorTest, GotoPromptIsGreenAndTheDigitsWhite) {
    WriteThreeCallers();
    QueueText("u4");
    // The keys run out during the entry, which leaves the prompt on the screen for the checks
    // below.
    EXPECT_THROW(UserEditor(), ProgramHalted);
    ExpectCells(1, 23, "Goto User : ", 0x0A);
    ExpectCells(13, 23, "4", 0x0F);
}

TEST_F(UserEditorTest, RenameIsUpperCasedAndWrittenAtOnce) {
    WriteThreeCallers();
    // Three Backspaces keep "BOB", then the new last name.
    RunUserEditor("]n\b\b\bMcKay\rq");
    const auto users = ReadUserFile();
    // Guards the indexing below and shows that the rename did not add or drop a record.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[1].Name.Text(), "BOB MCKAY");
    EXPECT_EQ(users[1].SeenTags[0], 2);
    EXPECT_EQ(users[0].Name.Text(), "ANN ONE");
    ExpectCells(7, 3, "BOB MCKAY", 0x0C);
}

TEST_F(UserEditorTest, RenameEditsInPlaceAfterTheLabel) {
    WriteThreeCallers();
    QueueText("nX");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    // The old name is kept and typing continues at its end: seven characters from column 7, the X
    // in 14 and the cursor in 15.
    ExpectCells(7, 3, "ANN ONEX", 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 15);
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 3);
}

TEST_F(UserEditorTest, RenameFieldShowsControlCodesAsGlyphs) {
    WriteUserFile({UserWithSlots("EVE\r\nX")});
    QueueText("n");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    // The field is 40 cells wide: six for the name, with CR and LF taking one each, and 34 blanks.
    // The cursor follows the name in column 13.
    ExpectCells(7, 3, "EVE\r\nX" + std::string(34, ' '), 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 13);
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 3);
    EXPECT_EQ(TrimmedRow(4), "Seen Tags -");
}

TEST_F(UserEditorTest, RenameWithEscapeStoresAnEmptyName) {
    WriteThreeCallers();
    // Escape empties the name and ends the entry at once, so the q after it is read as a command.
    RunUserEditor("n\x1bq");
    EXPECT_EQ(ReadUserFile()[0].Name.Text(), "");
}

TEST_F(UserEditorTest, ResetTagsOnlyOnY) {
    const struct {
        std::string_view typed;
        bool emptied;
    } cases[] = {{"ryq", true}, {"rYq", true}, {"r\rq", false}, {"rnq", false}, {"rxq", false}};
    for (const auto& c : cases) {
        WriteUserFile({UserWithSlots("ANN ONE", {{1, 1}, {50, 7}, {99, 0}})});
        RunUserEditor(c.typed);
        const UserRecord after = ReadUserFile()[0];
        EXPECT_EQ(after.SeenTags[0] == EmptySlot && after.SeenTags[49] == EmptySlot &&
                      after.SeenTags[98] == EmptySlot,
                  c.emptied)
            << c.typed;
        EXPECT_EQ(after.Name.Text(), "ANN ONE");
    }
}

TEST_F(UserEditorTest, ResetTagsQuestion) {
    WriteThreeCallers();
    QueueText("r");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    ExpectCells(1, 23, "Are Your Sure?", 0x07);
    ExpectCells(15, 23, " [", 0x08);
    // The default is No here, so a bare Enter leaves the tags alone.
    ExpectCells(17, 23, "No", 0x0F);
    ExpectCells(19, 23, "]", 0x08);
    ExpectCells(20, 23, ": ", 0x07);
}

TEST_F(UserEditorTest, EditOneSlot) {
    const struct {
        std::string_view typed;
        int slot;
        int16_t value;
    } cases[] = {
        {"e5\r9\ryq", 5, 9},          {"e99\r250yq", 99, 250},     {"e1\r0\ryq", 1, 0},
        {"e5\r9\r\rq", 5, EmptySlot}, {"e5\r9\rnq", 5, EmptySlot}, {"e5\r\rq", 5, EmptySlot},
    };
    for (const auto& c : cases) {
        WriteThreeCallers();
        RunUserEditor(c.typed);
        EXPECT_EQ(ReadUserFile()[0].SeenTags[size_t(c.slot - 1)], c.value) << c.typed;
    }
}

TEST_F(UserEditorTest, EditRefusesSlotsOutsideOneTo99) {
    // After a refused slot the remaining keys reach the command prompt, where 5, Enter and y do
    // nothing until q ends the run.
    for (std::string_view typed : {"e0\r5\ryq", "e100\ryq", "e\r5\ryq", "e999q"}) {
        WriteThreeCallers();
        const std::string before = ReadFileBytes("KIVOTA.USR");
        RunUserEditor(typed);
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), before) << typed;
    }
}

TEST_F(UserEditorTest, EditPromptsAndAValueAbove100ShowsNothing) {
    WriteThreeCallers();
    QueueText("e12\r250");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    ExpectCells(1, 23, "Tag Number : ", 0x0A);
    ExpectCells(14, 23, "12", 0x0F);
    ExpectCells(1, 24, "New Tag \xFA 12: ", 0x0F);
    ExpectCells(15, 24, "250", 0x0F);
    EXPECT_EQ(TrimmedRow(25), "Are Your Sure? [No]:");

    QueueText("e12\r250yq");
    UserEditor();
    EXPECT_EQ(ReadUserFile()[0].SeenTags[11], 250);
    EXPECT_EQ(TrimmedRow(7),
              "   9: 100  10: 100  11: 100  12:   13: 100  14: 100  15: 100  16: 100");
}

TEST_F(UserEditorTest, MissingCallerFileShowsTheNoticeOnly) {
    // The editor returns without a q here and must not create the file it did not find.
    RunUserEditor("x");
    ExpectCells(1, 1, "File Not Found: ", 0x07);
    ExpectCells(17, 1, "KIVOTA.USR", 0x8C);
    EXPECT_EQ(LastTone().frequency_hz, 400);
    EXPECT_EQ(LastTone().duration_ms, 400);
    EXPECT_FALSE(PathExists("KIVOTA.USR"));
}

TEST_F(UserEditorTest, OnlyTheCommandKeysAct) {
    WriteThreeCallers();
    const std::string before = ReadFileBytes("KIVOTA.USR");
    QueueText("xz1\r\x1b ");
    // If the scan code were taken as a letter, the editor would quit here and the expected halt
    // would not come.
    QueueExtendedKey(0x51);  // PgDn: scan code 0x51 is the letter Q
    QueueExtendedKey(0x47);  // Home: scan code 0x47 is G
    // One working key at the end proves that the editor was still reading commands after the
    // ignored ones.
    QueueText("]");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(1), "[User record 2 of 3]");
    EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), before);
}

// A name from a damaged file or a rename with Ctrl+G and Ctrl+J in it: the control codes show as
// their CP437 glyphs, so the name stays on its row and the grid below it stays in place.
TEST_F(UserEditorTest, ControlCodesInANameShowAsGlyphs) {
    WriteUserFile({UserWithSlots("EVE\a\b\r\nX\x1b")});
    RunUserEditor("q");
    ExpectCells(7, 3, "EVE\a\b\r\nX\x1b", 0x0C);
    EXPECT_EQ(TrimmedRow(4), "Seen Tags -");
    EXPECT_EQ(TrimmedRow(6).substr(0, 10), "   1: 100 ");
    // The command prompt waits on its usual row, so no CR or LF from the name has moved the
    // layout.
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 21);
}

}  // namespace
