// Number entry: the keys of the entry table, and what is echoed.
#include "manager_fixture.h"

#include "manager/data/working_state.h"
#include "manager/prompts/prompts.h"
#include "support/scripted_keys.h"

#include <optional>

namespace {

using ReadNumberTest = ManagerTest;

TEST_F(ReadNumberTest, KeyTable) {
    const struct {
        int digits;
        std::string_view typed;
        std::optional<int> chosen;
        bool ends_by_itself;  // the entry stops before the trailing "X"
    } cases[] = {
        {2, "07X", 7, true},
        {2, "7\r", 7, false},
        {2, "1\b\r", std::nullopt, false},
        {2, "Q", std::nullopt, false},
        {2, "q", std::nullopt, false},
        {2, "4q", 4, false},
        {2, "\r", std::nullopt, false},
        {2, "a5-9", 59, false},
        {3, "12\b5\r", 15, false},
        {3, "123X", 123, true},
        {3, "\b\b7\r", 7, false},
        {2, "99X", 99, true},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        Session().ChosenNumber = 42;
        QueueText(c.typed);
        ReadNumber(c.digits);
        EXPECT_EQ(Session().ChosenNumber, c.chosen) << c.typed;
        EXPECT_EQ(platform::KeyPressed(), c.ends_by_itself) << c.typed;
    }
}

TEST_F(ReadNumberTest, ExtendedKeysAreSkippedWhole) {
    // Scan code 0x31 is the N key and 0x10 the Q key: neither counts as a digit or as Quit.
    QueueExtendedKey(0x31);
    QueueExtendedKey(0x10);
    QueueText("3\r");
    ReadNumber(2);
    EXPECT_EQ(Session().ChosenNumber, 3);
}

TEST_F(ReadNumberTest, DigitsAreEchoedAndBackspaceErasesThem) {
    platform::TextColor(15);
    QueueText("12\b\r");
    ReadNumber(3);
    ExpectCells(1, 1, "1 ", 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn(), 1);
}

}  // namespace
