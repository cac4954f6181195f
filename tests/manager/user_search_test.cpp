// The user editor's search by name: upper-cased text, exact substring match, the offers on row
// 23, and the record shown afterwards.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

namespace {

using UserSearchTest = ManagerTest;

// Four callers; the third name is stored in lower case, as only a damaged file or another
// program would hold it.
void WriteCallers() {
    WriteUserFile({UserWithSlots("ANN SMITH"), UserWithSlots("BOB JONES"),
                   UserWithSlots("jo lower"), UserWithSlots("JOE SMITHERS")});
}

TEST_F(UserSearchTest, WhichRecordIsShownAfterwards) {
    const struct {
        std::string_view typed;
        std::string_view shown;
    } cases[] = {
        {"ssmith\ryq", "[User record 1 of 4]"},     // the first match, accepted
        {"ssmith\rnyq", "[User record 4 of 4]"},    // the second match, accepted
        {"]]sjo\ryq", "[User record 2 of 4]"},      // "JO": BOB JONES matches, "jo lower" does not
        {"]]sjo\r\ryq", "[User record 4 of 4]"},    // Enter passes a match as N does
        {"]]ssmith\rnnq", "[User record 3 of 4]"},  // the end without a Yes: back to record 3
        {"]]ssmith\rnqq", "[User record 3 of 4]"},  // Q after passing a match with N
        {"]]ssmith\rQq", "[User record 3 of 4]"},
        {"]]sLOWER\rq", "[User record 3 of 4]"},  // no match at all
        {"]]]s\rq", "[User record 1 of 4]"},      // an empty text shows the first record
        {"]]]s\x1bq", "[User record 1 of 4]"},    // Esc empties the text
    };
    for (const auto& c : cases) {
        WriteCallers();
        QueueText(c.typed);
        UserEditor();
        EXPECT_EQ(TrimmedRow(1), c.shown) << c.typed;
    }
}

TEST_F(UserSearchTest, SearchPrompt) {
    WriteCallers();
    QueueText("sjo");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    ExpectCells(1, 23, "Text To Search : ", 0x0A);
    ExpectCells(18, 23, "jo" + std::string(48, ' '), 0x0F);
}

TEST_F(UserSearchTest, OfferLine) {
    WriteCallers();
    QueueText("sjo\r");
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(23), "Found: [BOB JONES] Correct? [No]:");
    ExpectCells(1, 23, "Found: ", 0x07);
    ExpectCells(8, 23, "[", 0x08);
    ExpectCells(9, 23, "BOB JONES", 0x0E);
    ExpectCells(18, 23, "]", 0x08);
    ExpectCells(19, 23, " Correct? ", 0x07);
    ExpectCells(29, 23, "[", 0x08);
    ExpectCells(30, 23, "No", 0x0F);
    ExpectCells(32, 23, "]", 0x08);
    ExpectCells(33, 23, ": ", 0x07);
}

TEST_F(UserSearchTest, EachOfferReplacesTheOneBefore) {
    WriteCallers();
    QueueText("sjo\rx1n");  // x and 1 answer nothing
    EXPECT_THROW(UserEditor(), ProgramHalted);
    EXPECT_EQ(TrimmedRow(23), "Found: [JOE SMITHERS] Correct? [No]:");
    EXPECT_EQ(TrimmedRow(24), "");
}

}  // namespace
