// The user listing: the column box, each caller's line with its filled slots against the
// menu's count of live bulletins, and the pauses (after 19 lines, then every 24).
#include "manager_fixture.h"

#include "manager/data/working_state.h"
#include "manager/screens/screens.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <chrono>

namespace {

// No menu drawn yet in this run: no bulletin counted.
class UserListingTest : public ManagerTest {
protected:
    UserListingTest() { Session().MenuBulletinCount = 0; }
};

// Caller n is named "CALLER n", counted from 1 like the listing's own numbers, so a row shows at
// once whether number and name belong together.
std::vector<UserRecord> NumberedCallers(int count) {
    std::vector<UserRecord> callers;
    for (int n = 1; n <= count; ++n)
        callers.push_back(UserWithSlots("CALLER " + std::to_string(n)));
    return callers;
}

// A caller's line while no bulletin is counted: the number column, four blanks, the name in
// 36 columns, five blanks, the filled slots and "/0".
std::string ListingLine(std::string_view number_column, std::string_view name, int filled = 0) {
    std::string line = std::string(number_column) + "    " + std::string(name);
    // The resize pads a short name and would also cut one longer than 36 characters. With the
    // 16-column "              #1" the line is 16 + 4 + 36 = 56 columns wide, five blanks follow,
    // and the slots start in column 62.
    line.resize(number_column.size() + 4 + 36, ' ');
    return line + "     " + std::to_string(filled) + "/0";
}

// One Enter answers one pause, so the count decides at which pause the key script runs out.
std::string Enters(size_t count) { return std::string(count, '\r'); }

// The script ends at the prompt after the listing, so UserEditor halts there with ProgramHalted
// and leaves the screen as it stood for the cell checks.
TEST_F(UserListingTest, HeadingAndColumnBox) {
    WriteUserFile(NumberedCallers(1));
    QueueText("l");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    ExpectCells(1, 1, std::string(28, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(33, 1, "User Listing", 0x0E);
    // The inner widths of the three box columns. The first has its left corner in column 11, six
    // line cells in 12 to 17 and its right corner in 18; the others run from 19 to 59 and from 60
    // to 69. Left and top edges are expected in 0x70, right and bottom edges in 0x7F.
    const std::string line6(6, '\xC4'), line8(8, '\xC4'), line39(39, '\xC4');
    ExpectCells(1, 2, std::string(8, ' ') + "\xDE", 0x0F);
    ExpectCells(10, 2, " \xDA" + line6, 0x70);
    ExpectCells(18, 2, "\xBF", 0x7F);
    ExpectCells(19, 2, "\xDA" + line39, 0x70);
    ExpectCells(59, 2, "\xBF", 0x7F);
    ExpectCells(60, 2, "\xDA" + line8, 0x70);
    ExpectCells(69, 2, "\xBF ", 0x7F);
    ExpectCells(71, 2, "\xDD", 0x08);
    ExpectCells(10, 3, " \xB3  NM  ", 0x70);
    ExpectCells(18, 3, "\xB3", 0x7F);
    ExpectCells(19, 3, "\xB3 User Name" + std::string(29, ' '), 0x70);
    ExpectCells(60, 3, "\xB3 Viewed ", 0x70);
    ExpectCells(69, 3, "\xB3 ", 0x7F);
    ExpectCells(10, 4, " \xC0", 0x70);
    ExpectCells(12, 4, line6 + "\xD9", 0x7F);
    ExpectCells(19, 4, "\xC0", 0x70);
    ExpectCells(20, 4, line39 + "\xD9", 0x7F);
    ExpectCells(60, 4, "\xC0", 0x70);
    ExpectCells(61, 4, line8 + "\xD9 ", 0x7F);
    ExpectCells(71, 4, "\xDD", 0x08);
    // Row 5 stays blank under the box, so the first caller stands on row 6 and the pages below
    // count from there.
    EXPECT_EQ(TrimmedRow(5), "");
    // After the one line, the end prompt at the cursor.
    ExpectCells(1, 7, "[", 0x08);
    ExpectCells(2, 7, "ENTER", 0x0F);
    ExpectCells(7, 7, "]", 0x08);
}

// Entered through the main menu, whose count of live bulletins (5 here) the listing shows.
TEST_F(UserListingTest, FilledSlotsAgainstTheMenusBulletinCount) {
    std::vector<BulletinRecord> bulletins;
    for (int16_t tag = 0; tag < 6; ++tag)
        bulletins.push_back(Bulletin(tag == 2 ? 0 : 1, tag == 2 ? EmptySlot : tag, "News"));
    WriteBulletinFile(bulletins);
    WriteUserFile(
        {UserWithSlots("ANN ONE", {{1, 0}, {7, 250}, {99, 3}}), UserWithSlots("BOB TWO")});
    QueueText("4l");
    EXPECT_THROW(MainMenu(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(6), "              #1    ANN ONE" + std::string(29, ' ') + "     3/5");
    EXPECT_EQ(TrimmedRow(7), "              #2    BOB TWO" + std::string(29, ' ') + "     0/5");
    ExpectCells(1, 6, "              #1", 0x0A);
    ExpectCells(17, 6, "    ANN ONE" + std::string(29, ' ') + "     ", 0x09);
    ExpectCells(62, 6, "3/5", 0x0E);
}

// Five heading rows and 19 callers fill rows 1 to 24, which leaves row 25 for the prompt. That is
// why the first page is shorter than the later ones.
TEST_F(UserListingTest, FirstPauseAfter19Lines) {
    WriteUserFile(NumberedCallers(30));
    QueueText("l");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(6), ListingLine("              #1", "CALLER 1"));
    EXPECT_EQ(TrimmedRow(15), ListingLine("             #10", "CALLER 10"));
    EXPECT_EQ(TrimmedRow(24), ListingLine("             #19", "CALLER 19"));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");
    ExpectCells(1, 25, "[", 0x08);
    ExpectCells(2, 25, "ENTER", 0x0F);
    ExpectCells(7, 25, "]", 0x08);
}

TEST_F(UserListingTest, LaterPausesAfterEvery24Lines) {
    WriteUserFile(NumberedCallers(70));
    QueueText("l\r");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(1), ListingLine("             #20", "CALLER 20"));
    EXPECT_EQ(TrimmedRow(24), ListingLine("             #43", "CALLER 43"));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");

    // The second run lists from caller 1 again, so it needs both Enters and not just one more.
    QueueText("l\r\r");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(1), ListingLine("             #44", "CALLER 44"));
    EXPECT_EQ(TrimmedRow(24), ListingLine("             #67", "CALLER 67"));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");
}

TEST_F(UserListingTest, EndPromptFollowsTheLastLine) {
    WriteUserFile(NumberedCallers(100));
    QueueText("l" + Enters(4));  // the pauses after lines 19, 43, 67 and 91
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(14), ListingLine("             #90", "CALLER 90"));
    EXPECT_EQ(TrimmedRow(24), ListingLine("            #100", "CALLER 100"));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");
}

TEST_F(UserListingTest, NumbersFrom1000OnAreLeftOut) {
    WriteUserFile(NumberedCallers(1001));
    QueueText("l" + Enters(41));  // pauses after 19, 43, ..., 979
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(22), ListingLine("            #999", "CALLER 999"));
    // From 1000 on the number column is missing altogether and not blanked, so the rest of the
    // line moves 16 columns to the left and the name starts in column 5.
    EXPECT_EQ(TrimmedRow(23), ListingLine("", "CALLER 1000"));
    EXPECT_EQ(TrimmedRow(24), ListingLine("", "CALLER 1001"));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");
}

TEST_F(UserListingTest, TheScreenComesBackOnTheRecordShownBefore) {
    WriteUserFile(NumberedCallers(3));
    // The ] moves to record 2, l lists the three callers, Enter answers the end prompt and q
    // leaves the editor. UserEditor returns normally here, so no halt is expected.
    QueueText("]l\rq");
    UserEditor();
    EXPECT_EQ(TrimmedRow(1), "[User record 2 of 3]");
    EXPECT_EQ(TrimmedRow(3), "Name: CALLER 2");
}

TEST_F(UserListingTest, LongAndControlCodeNamesKeepTheirLine) {
    const std::string long_name(40, 'L');
    WriteUserFile({UserWithSlots(long_name), UserWithSlots("BELL\aAND\rRETURN")});
    QueueText("l");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    // A 40-character name is neither cut nor wrapped; it pushes the slots four columns to the
    // right. The row is put together by hand because ListingLine would cut the name to 36.
    EXPECT_EQ(TrimmedRow(6), "              #1    " + long_name + "     0/0");
    // The bell and the carriage return take one cell each like other characters, so the return
    // does not send the rest of the name back to column 1.
    EXPECT_EQ(TrimmedRow(7), ListingLine("              #2", "BELL\aAND\rRETURN"));
}

// 100,000 callers: the listing pauses 4,167 times and ends, a search reads every record, a
// goto reaches the last one; each in well under a second on an ordinary machine.
TEST_F(UserListingTest, HundredThousandCallers) {
    constexpr int Callers = 100000;
    std::string bytes;
    for (int n = 1; n <= Callers; ++n) {
        const auto encoded =
            EncodeUserRecord(UserWithSlots("CALLER " + std::to_string(n), {{1, 7}}));
        bytes.append(encoded.begin(), encoded.end());
    }
    WriteFileBytes("KIVOTA.USR", bytes);
    const size_t pauses = 1 + (Callers - 19) / 24;

    const auto start = std::chrono::steady_clock::now();
    QueueText("l" + Enters(pauses));
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(24), ListingLine("", "CALLER 100000", 1));
    EXPECT_EQ(TrimmedRow(25), "[ENTER]");

    QueueText("l" + Enters(pauses + 1) + "sCALLER 99999\ryu100q");
    UserEditor();
    EXPECT_EQ(TrimmedRow(1), "[User record 100 of 100000]");
    QueueText("sNOBODY\r[q");
    UserEditor();
    EXPECT_EQ(TrimmedRow(1), "[User record 100000 of 100000]");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    RecordProperty("elapsed_ms",
                   int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

}  // namespace
