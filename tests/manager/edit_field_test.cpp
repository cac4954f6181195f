// The one-line field editor: its key table, the trimming at the end and the field on screen.
#include "manager_fixture.h"

#include "manager/prompts/prompts.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

namespace {

using EditFieldTest = ManagerTest;

constexpr uint8_t Left = 0x4B;
constexpr uint8_t Right = 0x4D;
constexpr uint8_t Insert = 0x52;
constexpr uint8_t Delete = 0x53;

// A key script step: typed text, or one extended key.
struct Step {
    std::string_view typed;
    uint8_t scan = 0;
};

std::string Edit(std::string text, size_t max_length, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        if (step.scan)
            QueueExtendedKey(step.scan);
        else
            QueueText(step.typed);
    }
    EditField(text, max_length);
    return text;
}

TEST_F(EditFieldTest, KeyTable) {
    const struct {
        std::string_view start;
        size_t max_length;
        std::initializer_list<Step> steps;
        std::string_view result;
    } cases[] = {
        {"Title", 50, {{"\x1b"}}, ""},
        {"Title", 50, {{"s\x1b"}}, ""},
        {"", 10, {{"   \r"}}, ""},
        {"", 10, {{" ab  \r"}}, " ab"},
        {"abc", 10, {{"d\r"}}, "abcd"},
        {"abc", 10, {{"\b\r"}}, "ab"},
        {"abc", 10, {{"\b\b\b\b\bx\r"}}, "x"},
        {"abcd", 10, {{"", Left}, {"", Left}, {"X\r"}}, "abXcd"},
        {"abcd", 10, {{"", Left}, {"", Left}, {"", Insert}, {"X\r"}}, "abXd"},
        {"abcd", 10, {{"", Left}, {"", Left}, {"", Insert}, {"", Insert}, {"X\r"}}, "abXcd"},
        {"abc", 10, {{"", Left}, {"", Left}, {"", Left}, {"", Delete}, {"\r"}}, "bc"},
        {"abc", 10, {{"", Left}, {"", Left}, {"", Left}, {"", Left}, {"Z\r"}}, "Zabc"},
        {"abc", 10, {{"", Left}, {"\b\r"}}, "ac"},
        {"ab", 10, {{"", Right}, {"", Right}, {"x\r"}}, "ab  x"},
        // Typing at column max_length replaces the last character, in insert mode too.
        {"abc", 3, {{"", Left}, {"Z\r"}}, "abZ"},
        {"ab", 3, {{"cdef\r"}}, "abf"},
        // Right stops at the last column of the field.
        {"", 3, {{"", Right}, {"", Right}, {"", Right}, {"", Right}, {"z\r"}}, "  z"},
        {"Title", 50, {{"", 0x3B}, {"", 0x47}, {"\r"}}, "Title"},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        EXPECT_EQ(Edit(std::string(c.start), c.max_length, c.steps), c.result) << c.start;
    }
}

TEST_F(EditFieldTest, FullFieldDropsTheFirstCharacterTypedPastItsEnd) {
    const std::string full(50, 'x');
    platform::GotoXY(11, 3);
    QueueText("y");
    std::string text = full;
    try {
        EditField(text, 50);
    } catch (const ProgramHalted&) {
        // The key script ran out while the field was still open.
    }
    EXPECT_EQ(ScreenText(11, 3, 50), full);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 10 + 50);
}

TEST_F(EditFieldTest, FullFieldStartsWithTheCursorPastIt) {
    platform::GotoXY(11, 3);
    std::string text(50, 'x');
    try {
        EditField(text, 50);
    } catch (const ProgramHalted&) {
    }
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 11 + 50);
}

TEST_F(EditFieldTest, TheWholeFieldIsDrawnInTheCurrentColour) {
    platform::GotoXY(5, 2);
    platform::TextColor(15);
    std::string text = "Hi";
    try {
        EditField(text, 6);
    } catch (const ProgramHalted&) {
    }
    ExpectCells(5, 2, "Hi    ", 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 7);
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 2);
}

// A field longer than its columns scrolls sideways: the editing position stays in view, and
// the text comes back whole.
TEST_F(EditFieldTest, ALongFieldScrollsInItsColumns) {
    const struct {
        std::initializer_list<Step> steps;
        std::string_view shown;
        int cursor_column;
    } cases[] = {
        {{{"abcdefghij"}}, "ghij ", 68},
        {{{"abcdefghij"}, {"", 0x47}}, "ghij ", 68},  // Home is no key of the field
        {{{"abcdefghij"}, {"", Left}, {"", Left}, {"", Left}, {"", Left}, {"", Left}}, "fghij", 64},
        {{{"abcdefghij"},
          {"", Left},
          {"", Left},
          {"", Left},
          {"", Left},
          {"", Left},
          {"", Left},
          {"", Left}},
         "defgh",
         64},
        // The text to the right gone, the columns move back to show what is left.
        {{{"abcdefghij\b\b\b\b\b\b\b"}}, "abc  ", 67},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        platform::GotoXY(64, 7);
        for (const Step& step : c.steps) {
            if (step.scan)
                QueueExtendedKey(step.scan);
            else
                QueueText(step.typed);
        }
        std::string text;
        EXPECT_THROW(EditField(text, 300, 5), ProgramHalted);
        EXPECT_EQ(ScreenText(64, 7, 6), std::string(c.shown) + " ") << c.shown;
        EXPECT_EQ(platform::Screen().CursorColumn() + 1, c.cursor_column) << c.shown;
    }
    platform::StartHeadlessConsole();
    platform::GotoXY(64, 7);
    const std::string long_text(290, 'p');
    QueueText(long_text + "\r");
    std::string text;
    EditField(text, 300, 5);
    EXPECT_EQ(text, long_text);
}

}  // namespace
