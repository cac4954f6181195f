// The user editor's global options (G): the menu, emptying every slot, setting one slot
// position in every record, and where each answer leads: Enter at a confirmation leaves for the
// user editor, a typed letter brings the tools' menu back.
#include "manager_fixture.h"

#include "manager/data/caller_file.h"
#include "manager/screens/global_tag_options.h"
#include "manager/screens/screens.h"
#include "support/child_process.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <algorithm>

namespace {

using GlobalTagOptionsTest = ManagerTest;

// BOB's slot 2 holds 7, the tag that ANN holds in slot 3: a change by tag would reach it.
void WriteCallers() {
    WriteUserFile({UserWithSlots("ANN ONE", {{1, 4}, {3, 7}, {5, 9}}),
                   UserWithSlots("BOB TWO", {{2, 7}, {3, 12}}), UserWithSlots("CAT THREE")});
}

constexpr std::string_view ToolMenu = "[1] Reset Tags, [2] Change Tag, [Q] Quit :";

bool ToolMenuShown() { return TrimmedRow(1) == ToolMenu; }

// The keys run out at the next key wait; the screen then shows where the sysop was sent.
void RunUntilKeysRunOut(std::string_view typed) {
    QueueText(typed);
    EXPECT_THROW(UserEditor(), ProgramHalted);
}

TEST_F(GlobalTagOptionsTest, MenuLine) {
    WriteCallers();
    RunUntilKeysRunOut("g");
    EXPECT_TRUE(ToolMenuShown()) << TrimmedRow(1);
    ExpectCells(1, 1, "[", 0x09);
    ExpectCells(2, 1, "1", 0x0F);
    ExpectCells(3, 1, "] Reset Tags, ", 0x09);
    ExpectCells(17, 1, "[", 0x09);
    ExpectCells(18, 1, "2", 0x0F);
    ExpectCells(19, 1, "] Change Tag, ", 0x09);
    ExpectCells(33, 1, "[", 0x09);
    ExpectCells(34, 1, "Q", 0x0F);
    ExpectCells(35, 1, "] Quit : ", 0x09);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 44);
}

TEST_F(GlobalTagOptionsTest, MenuKeys) {
    const struct {
        std::string_view typed;
        bool tool_menu;
    } cases[] = {
        {"]gQ", false},
        {"]gq", false},
        {"]g\r", false},
        {"]gx3 \x1b", true},
    };
    for (const auto& c : cases) {
        WriteCallers();
        const std::string before = ReadFileBytes("KIVOTA.USR");
        RunUntilKeysRunOut(c.typed);
        EXPECT_EQ(TrimmedRow(1), c.tool_menu ? ToolMenu : "[User record 2 of 3]") << c.typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), before) << c.typed;
    }
}

TEST_F(GlobalTagOptionsTest, ResetEmptiesEverySlotOfEveryCaller) {
    WriteCallers();
    RunUntilKeysRunOut("]g1y");
    EXPECT_TRUE(ToolMenuShown()) << "Y brings the menu back";
    const auto callers = ReadUserFile();
    ASSERT_EQ(callers.size(), 3u);
    for (const UserRecord& caller : callers)
        for (int16_t slot : caller.SeenTags)
            EXPECT_EQ(slot, EmptySlot) << caller.Name.Text();
    EXPECT_EQ(callers[1].Name.Text(), "BOB TWO");

    // Leaving the tools reads the current record again: its grid shows the emptied slots.
    QueueText("]g1yqq");
    UserEditor();
    EXPECT_EQ(TrimmedRow(1), "[User record 2 of 3]");
    EXPECT_EQ(TrimmedRow(6),
              "   1: 100   2: 100   3: 100   4: 100   5: 100   6: 100   7: 100   8: 100");
}

TEST_F(GlobalTagOptionsTest, SetSlotForAllWorksOnTheSlotPosition) {
    WriteCallers();
    RunUntilKeysRunOut(
        "g2"
        "3\r"
        "42\r"
        "y");
    EXPECT_TRUE(ToolMenuShown());
    const auto callers = ReadUserFile();
    ASSERT_EQ(callers.size(), 3u);
    for (const UserRecord& caller : callers)
        EXPECT_EQ(caller.SeenTags[2], 42) << caller.Name.Text();
    EXPECT_EQ(callers[0].SeenTags[0], 4);
    EXPECT_EQ(callers[0].SeenTags[4], 9);
    EXPECT_EQ(callers[1].SeenTags[1], 7) << "a slot holding the old value elsewhere stays";
    EXPECT_EQ(callers[2].SeenTags[0], EmptySlot);
}

TEST_F(GlobalTagOptionsTest, SetSlotForAllWithValue100EmptiesThatSlot) {
    WriteCallers();
    RunUntilKeysRunOut(
        "g2"
        "1\r"
        "100"
        "y");
    for (const UserRecord& caller : ReadUserFile())
        EXPECT_EQ(caller.SeenTags[0], EmptySlot) << caller.Name.Text();
    EXPECT_EQ(ReadUserFile()[0].SeenTags[2], 7);
}

TEST_F(GlobalTagOptionsTest, SlotOutsideOneTo99OrNoValueBringsTheMenuBack) {
    for (std::string_view typed : {"g2"
                                   "0\r",
                                   "g2"
                                   "100",
                                   "g2"
                                   "\r",
                                   "g2"
                                   "5\r"
                                   "\r",
                                   "g2"
                                   "999"}) {
        WriteCallers();
        const std::string before = ReadFileBytes("KIVOTA.USR");
        RunUntilKeysRunOut(typed);
        EXPECT_TRUE(ToolMenuShown()) << typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), before) << typed;
    }
}

// The key that answers "Are Your Sure?" decides: Enter leaves for the user editor, N, n (and
// Y, y) bring the menu back.
TEST_F(GlobalTagOptionsTest, EnterLeavesTheToolsAndALetterBringsTheMenuBack) {
    const struct {
        std::string_view typed;
        bool changed;
        bool tool_menu;
    } cases[] = {
        {"]g1\r", false, false},
        {"]g1n", false, true},
        {"]g1N", false, true},
        {"]g1Y", true, true},
        {"]g2"
         "3\r"
         "42\r"
         "\r",
         false, false},
        {"]g2"
         "3\r"
         "42\r"
         "n",
         false, true},
        {"]g2"
         "3\r"
         "42\r"
         "y",
         true, true},
    };
    for (const auto& c : cases) {
        WriteCallers();
        const std::string before = ReadFileBytes("KIVOTA.USR");
        RunUntilKeysRunOut(c.typed);
        EXPECT_EQ(TrimmedRow(1), c.tool_menu ? ToolMenu : "[User record 2 of 3]") << c.typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR") != before, c.changed) << c.typed;
    }
}

TEST_F(GlobalTagOptionsTest, ChangeTagPrompts) {
    WriteCallers();
    RunUntilKeysRunOut(
        "g2"
        "12\r"
        "250");
    ExpectCells(1, 3, "Tag Number : ", 0x0A);
    ExpectCells(14, 3, "12", 0x0F);
    ExpectCells(1, 4, "Tag 12 = : ", 0x0A);
    ExpectCells(12, 4, "250", 0x0F);
    EXPECT_EQ(TrimmedRow(5), "Are Your Sure? [No]:");

    RunUntilKeysRunOut("g1");
    EXPECT_EQ(TrimmedRow(2), "Are Your Sure? [No]:");
}

}  // namespace

namespace {

// A reset of every caller killed at its first and at a later write: KIVOTA.USR is then the old
// file or the new one, every record reset or none, never a mix.
TEST_F(GlobalTagOptionsTest, AResetKilledPartWayLeavesTheOldFileOrTheNew) {
    constexpr int64_t Callers = 30000;
    for (const int nth_write : {1, 5}) {
        const std::vector<UserRecord> old_callers(Callers, UserWithSlots("ANN ONE", {{1, 7}}));
        WriteUserFile(old_callers);
        KillAtNthWrite(directory.Path(), nth_write, [] {
            OpenCallerFile();
            ResetAllTags(Callers);
        });
        const std::vector<UserRecord> callers = ReadUserFile();
        ASSERT_EQ(callers.size(), size_t(Callers)) << "killed at write " << nth_write;
        const int16_t first = callers.front().SeenTags[0];
        EXPECT_EQ(std::ranges::count(callers, first,
                                     [](const UserRecord& caller) { return caller.SeenTags[0]; }),
                  Callers)
            << "killed at write " << nth_write << ": slot 1 of the first record holds " << first;
    }
}

}  // namespace
