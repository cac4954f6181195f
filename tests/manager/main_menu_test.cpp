// The main menu's screen cells, its count and its keys.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

namespace {

using MainMenuTest = ManagerTest;

// Draws the menu and stops at its key wait (the key script runs out).
void DrawMenuOnly() { EXPECT_THROW(MainMenu(), ProgramHalted); }

// The column is that of the first of 30 inner cells; the two texts together must fill them. The
// edges lie just outside: for column 9 they are at 8, bright white, and at 39, dark grey.
void ExpectBoxRow(int column, int row, std::string_view black, std::string_view white) {
    ExpectCells(column - 1, row, "\xDB", 0x0F);
    ExpectCells(column, row, black, 0x70);
    // The second text starts where the first ends. One byte is one cell, because the strings hold
    // CP437 codes.
    ExpectCells(column + int(black.size()), row, white, 0x7F);
    ExpectCells(column + 30, row, "\xDB", 0x08);
}

TEST_F(MainMenuTest, HeadingBoxesAndEntries) {
    DrawMenuOnly();
    ExpectCells(1, 1, std::string(30, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(35, 1, "Morvek 1.3", 0x0E);
    ExpectCells(45, 1, " \xCD\xCD\xC4", 0x08);

    const std::string line(26, '\xC4');
    for (const auto& [column, top, bottom] : {std::tuple{9, 4, 14}, {44, 4, 6}, {44, 11, 14}}) {
        ExpectBoxRow(column, top, " \xDA" + line, "\xBF ");
        ExpectBoxRow(column, bottom, " \xC0", line + "\xD9 ");
        ExpectCells(column, top + 1, " \xB3", 0x70);
        ExpectCells(column + 28, top + 1, "\xB3 ", 0x7F);
    }
    const struct {
        int column;
        int row;
        std::string_view key;
        std::string_view label;
    } entries[] = {
        {9, 5, "1", "Create News Bulletin"},
        {9, 6, "2", "Edit News Bulletin"},
        {9, 7, "3", "Modify Tag"},
        {9, 8, "4", "User Editor"},
        {9, 9, "5", "View News Bulletin"},
        {9, 10, "6", "Import Ascii File"},
        {9, 11, "7", "Extract Bulletin"},
        {9, 12, "8", "Delete A Bulletin"},
        {9, 13, "9", "Un-Delete A Bulletin"},
        {44, 12, "A", "QWK Reference Config"},
        {44, 13, "B", "Color Configuration"},
    };
    for (const auto& entry : entries) {
        ExpectCells(entry.column + 2, entry.row, " ", 0x70);
        ExpectCells(entry.column + 3, entry.row, "[", 0x71);
        ExpectCells(entry.column + 4, entry.row, entry.key, 0x74);
        ExpectCells(entry.column + 5, entry.row, "]", 0x71);
        std::string field = " " + std::string(entry.label);
        field.resize(22, ' ');
        ExpectCells(entry.column + 6, entry.row, field, 0x70);
    }
    // Between the two right-hand boxes the screen stays black.
    EXPECT_EQ(ScreenText(43, 8, 32), std::string(32, ' '));
    EXPECT_EQ(AttributeAt(50, 8) & 0x70, 0);
}

TEST_F(MainMenuTest, CountCommandPromptCreditsAndCursor) {
    WriteBulletinFile(
        {Bulletin(1, 0, "A"), Bulletin(0, 100, "B"), Bulletin(1, 2, "C"), Bulletin(1, 3, "D")});
    DrawMenuOnly();
    ExpectCells(46, 5, " ", 0x70);
    ExpectCells(47, 5, "Bulletins In Record", 0x7F);
    ExpectCells(66, 5, " [", 0x78);
    ExpectCells(68, 5, "3", 0x7E);
    ExpectCells(69, 5, "]", 0x78);
    ExpectCells(40, 9, "   [", 0x08);
    ExpectCells(44, 9, "Command", 0x0E);
    ExpectCells(51, 9, "]", 0x08);
    ExpectCells(52, 9, ":", 0x07);
    EXPECT_EQ(platform::Screen().CursorRow() + 1, 9);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 54);
    EXPECT_EQ(platform::TextAttr(), 0x0F);

    ExpectCells(25, 19, "\xFA", 0x0B);
    EXPECT_EQ(AttributeAt(26, 19), 0x0C);
    ExpectCells(11, 20, "\xFA", 0x0B);
    EXPECT_EQ(AttributeAt(12, 20), 0x09);
    EXPECT_EQ(ScreenText(1, 21, 80), std::string(80, ' '));
    ExpectCells(25, 22, "[ ", 0x08);
    ExpectCells(27, 22, "Tested With Renegade 7.17", 0x0E);
    ExpectCells(52, 22, " ]", 0x08);
}

TEST_F(MainMenuTest, CountIsZeroWithoutBulletinFile) {
    // No bulletin file was written: the menu must still come up and show 0 instead of stopping.
    DrawMenuOnly();
    ExpectCells(68, 5, "0", 0x7E);
    ExpectCells(69, 5, "]", 0x78);
}

TEST_F(MainMenuTest, OnlyTheMenuKeysAct) {
    // Extended keys whose scan codes are letters or digits: F7 (0x41 'A'), PgDn (0x51 'Q'),
    // Alt+N (0x31 '1'). Taken as characters they would open a screen or leave the menu.
    QueueText("0Cx\x1bz ");
    // These go in as extended keys, between ignored characters and the Q, so acting on one would
    // leave later keys unread or open a screen.
    QueueExtendedKey(0x41);
    QueueExtendedKey(0x51);
    QueueExtendedKey(0x31);
    QueueText("Q");
    // A normal return is itself part of the check: if Q were missed, the script would run out and
    // ProgramHalted would end the test.
    MainMenu();
    EXPECT_FALSE(platform::KeyPressed()) << "every key up to the Q was read and ignored";
    EXPECT_EQ(ScreenText(1, 1, 80), std::string(80, ' ')) << "Q clears the screen";
    EXPECT_EQ(ScreenText(1, 9, 80), std::string(80, ' '));
}

TEST_F(MainMenuTest, LowerCaseQLeavesToo) {
    // The "X" must still be waiting afterwards, which shows that the menu reads nothing more once
    // it has seen the q.
    QueueText("qX");
    MainMenu();
    EXPECT_TRUE(platform::KeyPressed());
}

}  // namespace
