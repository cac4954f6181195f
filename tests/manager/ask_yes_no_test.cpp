// The yes/no question and the prompt pieces shared by every screen.
#include "manager_fixture.h"

#include "manager/prompts/prompts.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

namespace {

using PromptTest = ManagerTest;

TEST_F(PromptTest, AskYesNoAnswers) {
    const struct {
        bool default_yes;
        std::string_view typed;
        bool answer;
        std::string_view shown;
    } cases[] = {
        {false, "\r", false, "No"},         {true, "\r", true, "Yes"},   {false, "y", true, "Yes"},
        {false, "Y", true, "Yes"},          {true, "n", false, "No"},    {true, "N", false, "No"},
        {false, "x1 \x1bq\r", false, "No"}, {true, "abcN", false, "No"},
    };
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        QueueText(c.typed);
        EXPECT_EQ(AskYesNo("Are Your Sure?", c.default_yes), c.answer) << c.typed;
        const std::string prompt =
            std::string("Are Your Sure? [") + (c.default_yes ? "Yes" : "No") + "]: ";
        EXPECT_EQ(ScreenText(1, 1, prompt.size() + c.shown.size() + 1),
                  prompt + std::string(c.shown) + " ")
            << c.typed;
        EXPECT_EQ(platform::Screen().CursorRow(), 1) << "the answer ends the line";
    }
}

TEST_F(PromptTest, AskYesNoColours) {
    QueueText("\r");
    AskYesNo("Are Your Sure?", false);
    ExpectCells(1, 1, "Are Your Sure?", 0x07);
    ExpectCells(15, 1, " [", 0x08);
    ExpectCells(17, 1, "No", 0x0F);
    ExpectCells(19, 1, "]", 0x08);
    ExpectCells(20, 1, ": ", 0x07);
    ExpectCells(22, 1, "No", 0x0F);
}

TEST_F(PromptTest, AskYesNoSkipsExtendedKeysWhole) {
    QueueExtendedKey(0x15);  // scan code of the Y key
    QueueExtendedKey(0x31);  // scan code of the N key
    QueueText("y");
    EXPECT_TRUE(AskYesNo("Are Your Sure?", false));
}

// The second argument is the number of blanks in front: 29 blanks, three line characters and a
// blank make 33 cells, so the title starts in column 34.
TEST_F(PromptTest, ScreenHeading) {
    ScreenHeading("Edit News Bulletin", 29);
    ExpectCells(1, 1, std::string(29, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(34, 1, "Edit News Bulletin", 0x0E);
    ExpectCells(52, 1, " \xCD\xCD\xC4", 0x08);
    EXPECT_EQ(platform::Screen().CursorRow(), 1);
    EXPECT_EQ(platform::Screen().CursorColumn(), 0);
}

TEST_F(PromptTest, ShowMissingFile) {
    // Text left on the screen must be gone before the message, which is expected from column 1.
    platform::ConsoleWrite("left over");
    QueueText("x");
    ShowMissingFile("KIVOTA.USR", 400, 400);
    ExpectCells(1, 1, "File Not Found: ", 0x07);
    // 0x8C is light red (0x0C) with the blink bit (0x80) set.
    ExpectCells(17, 1, "KIVOTA.USR", 0x8C);
    ExpectCells(1, 3, "[", 0x09);
    ExpectCells(2, 3, "\xFE", 0x0F);
    ExpectCells(3, 3, " Hit Enter ", 0x0E);
    ExpectCells(14, 3, "\xFE", 0x0F);
    ExpectCells(15, 3, "]", 0x09);
    EXPECT_EQ(ToneCount(), 2);
    EXPECT_EQ(LastTone().frequency_hz, 400);
    EXPECT_EQ(LastTone().duration_ms, 400);
    // The queued x has been taken, so the pause accepts a key other than the Enter it names.
    EXPECT_FALSE(platform::KeyPressed());
}

}  // namespace
