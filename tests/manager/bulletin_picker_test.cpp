// The bulletin picker's listing and prompt, and the lookup of the chosen bulletin.
#include "manager_fixture.h"

#include "manager/data/working_state.h"
#include "manager/prompts/prompts.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <string>

namespace {

using PickerTest = ManagerTest;

// Positions 0 to 11: live ones tagged with their position, 3 and 10 deleted.
std::vector<BulletinRecord> TwelveBulletins() {
    std::vector<BulletinRecord> bulletins;
    for (int16_t position = 0; position < 12; ++position)
        bulletins.push_back(Bulletin(1, position, "News " + std::to_string(position)));
    // The deleted records replace live ones after the list is built, so the other bulletins keep
    // their positions and their tags still match them.
    bulletins[3] = Bulletin(0, EmptySlot, "Gone three");
    bulletins[10] = Bulletin(0, EmptySlot, "Gone ten");
    return bulletins;
}

// No key is queued, because a listing this short needs no pause and the picker returns once its
// prompt is drawn. The header is black (0x70) or bright white (0x7F) on light grey; its title box
// has 52 cells between corners in columns 16 and 69.
TEST_F(PickerTest, HeaderCells) {
    WriteBulletinFile({Bulletin(1, 0, "Only")});
    PickBulletin();
    ExpectCells(1, 1, "       \xDE", 0x0F);
    ExpectCells(9, 1, " \xDA\xC4\xC4\xC4\xC4", 0x70);
    ExpectCells(15, 1, "\xBF", 0x7F);
    ExpectCells(16, 1, "\xDA" + std::string(52, '\xC4'), 0x70);
    ExpectCells(69, 1, "\xBF", 0x7F);
    ExpectCells(70, 1, "\xDA\xC4\xC4\xC4\xC4\xC4", 0x70);
    ExpectCells(76, 1, "\xBF ", 0x7F);
    ExpectCells(78, 1, "\xDD", 0x08);
    ExpectCells(9, 2, " \xB3 NM ", 0x70);
    ExpectCells(12, 2, "NM", 0x70);
    ExpectCells(15, 2, "\xB3", 0x7F);
    ExpectCells(16, 2, "\xB3 Title" + std::string(46, ' '), 0x70);
    ExpectCells(69, 2, "\xB3", 0x7F);
    ExpectCells(72, 2, "Tag ", 0x70);
    ExpectCells(76, 2, "\xB3 ", 0x7F);
    ExpectCells(9, 3, " \xC0", 0x70);
    ExpectCells(11, 3, "\xC4\xC4\xC4\xC4\xD9", 0x7F);
    ExpectCells(16, 3, "\xC0", 0x70);
    ExpectCells(17, 3, std::string(52, '\xC4') + "\xD9", 0x7F);
    ExpectCells(70, 3, "\xC0", 0x70);
    ExpectCells(71, 3, "\xC4\xC4\xC4\xC4\xC4\xD9 ", 0x7F);
    ExpectCells(78, 3, "\xDD", 0x08);
}

TEST_F(PickerTest, ListActiveRowsAndPrompt) {
    WriteBulletinFile(TwelveBulletins());
    PickBulletin();
    // Row 5 onward: the ten live bulletins, one line each.
    ExpectCells(1, 5, std::string(12, ' ') + "0", 0x0F);
    // Titles are padded to 54 cells from column 18, so the tag starts in column 72. Here "News 0"
    // is 6 long and gets 48 blanks.
    ExpectCells(14, 5, "    News 0" + std::string(54 - 6, ' '), 0x03);
    ExpectCells(72, 5, "  0", 0x0B);
    // The number is right-aligned to end in column 13. Positions 0 to 2 take rows 5 to 7, and 4
    // follows directly on row 8.
    EXPECT_EQ(ScreenText(1, 8, 13), std::string(12, ' ') + "4") << "position 3 is deleted";
    ExpectCells(1, 13, std::string(12, ' ') + "9", 0x0F);
    ExpectCells(72, 13, "  9", 0x0B);
    ExpectCells(1, 14, std::string(11, ' ') + "11", 0x0F);
    ExpectCells(18, 14, "News 11", 0x03);
    ExpectCells(72, 14, " 11", 0x0B);
    EXPECT_EQ(ScreenText(1, 15, 80), std::string(80, ' '));
    ExpectCells(1, 16, "Bulletin Number?", 0x07);
    ExpectCells(17, 16, " [", 0x08);
    ExpectCells(19, 16, "Quit", 0x0F);
    ExpectCells(23, 16, "]", 0x08);
    ExpectCells(24, 16, ": ", 0x07);
    // The colour is left at bright white for what is typed next, with the cursor one cell past the
    // prompt's last blank in column 25.
    EXPECT_EQ(platform::TextAttr(), 0x0F);
    EXPECT_EQ(platform::Screen().CursorColumn() + 1, 26);
}

TEST_F(PickerTest, ListDeletedRows) {
    WriteBulletinFile(TwelveBulletins());
    Session().CurrentPickerMode = PickerMode::ListDeleted;
    PickBulletin();
    ExpectCells(1, 5, "     <DL>   ", 0x8C);
    ExpectCells(13, 5, "3", 0x0F);
    ExpectCells(18, 5, "Gone three", 0x03);
    ExpectCells(72, 5, "100", 0x0B);
    ExpectCells(1, 6, "     <DL>  ", 0x8C);
    ExpectCells(12, 6, "10", 0x0F);
    ExpectCells(72, 6, "100", 0x0B);
    ExpectCells(1, 8, "Bulletin Number?", 0x07);
    Session().CurrentPickerMode = PickerMode::ListActive;
}

// The title field is a minimum width. 60 characters run from column 18 to 77 and push the tag from
// column 72 to 78, so that it ends exactly in column 80.
TEST_F(PickerTest, LongTitleIsWrittenWhole) {
    WriteBulletinFile({Bulletin(1, 7, std::string(60, 'T'))});
    PickBulletin();
    EXPECT_EQ(ScreenText(18, 5, 60), std::string(60, 'T'));
    EXPECT_EQ(ScreenText(78, 5, 3), "  7");
}

// Live bulletins at positions 0 to count - 1; the one at long_title (when given) has a title that
// takes two rows.
void WriteLiveBulletins(int count, int long_title = -1) {
    std::vector<BulletinRecord> bulletins;
    for (int16_t position = 0; position < count; ++position)
        bulletins.push_back(
            Bulletin(1, position, position == long_title ? std::string(80, 'L') : "News"));
    WriteBulletinFile(bulletins);
}

// Under a screen's title line, as Edit and the other screens open the picker: rows 6 to 24 hold
// the first screenful, and the pause is on row 25.
TEST_F(PickerTest, ALongListingPausesEachScreenfulThenAsks) {
    const struct {
        int count;
        int long_title;
        int pauses;
    } cases[] = {{18, -1, 0}, {17, 3, 0},  {19, -1, 1}, {18, 3, 1},
                 {25, -1, 1}, {42, -1, 1}, {43, -1, 2}};
    for (const auto& c : cases) {
        platform::StartHeadlessConsole();
        WriteLiveBulletins(c.count, c.long_title);
        ScreenHeading("Edit News Bulletin", 29);
        QueueText(std::string(size_t(c.pauses), 'x'));
        PickBulletin();
        EXPECT_FALSE(platform::KeyPressed()) << c.count << ": one key for each pause";
        ExpectCells(1, 25, "Bulletin Number?", 0x07);
        EXPECT_EQ(TrimmedRow(23), std::string(11, ' ') + std::to_string(c.count - 1) + "    News" +
                                      std::string(50, ' ') + " " + std::to_string(c.count - 1))
            << c.count;
        if (c.pauses == 0) {
            EXPECT_EQ(TrimmedRow(1),
                      std::string(29, ' ') + "\xC4\xCD\xCD Edit News Bulletin \xCD\xCD\xC4")
                << c.count;
        }
    }
}

TEST_F(PickerTest, TheFirstPauseShowsTheHeadingAndTheFirstScreenful) {
    WriteLiveBulletins(25);
    ScreenHeading("Edit News Bulletin", 29);
    // With no key queued, the wait at the pause throws, which leaves the screen as it stood at
    // that moment for the checks below.
    EXPECT_THROW(PickBulletin(), ProgramHalted);
    ExpectCells(34, 1, "Edit News Bulletin", 0x0E);
    ExpectCells(12, 3, "NM", 0x70);
    ExpectCells(1, 6, std::string(12, ' ') + "0", 0x0F);
    // Position 0 is on row 6, so position 18 is on row 24, the last row above the pause.
    ExpectCells(1, 24, std::string(11, ' ') + "18", 0x0F);
    ExpectCells(1, 25, "[", 0x08);
    ExpectCells(2, 25, "ENTER", 0x0F);
    ExpectCells(7, 25, "]", 0x08);
    EXPECT_EQ(RowShowing("Bulletin Number?"), 0);
}

TEST_F(PickerTest, LocateBulletin) {
    WriteBulletinFile(TwelveBulletins());
    const struct {
        PickerMode mode;
        std::optional<int> chosen;
        bool found;
        std::string_view title;  // of CurrentBulletin afterwards
    } cases[] = {
        {PickerMode::ListActive, 4, true, "News 4"},
        {PickerMode::ListActive, 3, true, "Gone three"},  // the screen checks Active itself
        {PickerMode::ListActive, 12, false, "News 11"},
        {PickerMode::ListActive, 99, false, "News 11"},
        {PickerMode::ListDeleted, 10, true, "Gone ten"},
        {PickerMode::ListDeleted, 4, false, "News 11"},
        {PickerMode::ListActive, std::nullopt, false, "untouched"},
    };
    for (const auto& c : cases) {
        Session().CurrentPickerMode = c.mode;
        Session().ChosenNumber = c.chosen;
        Session().CurrentBulletin.Title.SetText("untouched");
        Session().BulletinFound = !c.found;
        LocateBulletin();
        EXPECT_EQ(Session().BulletinFound, c.found) << c.chosen.value_or(-1);
        EXPECT_EQ(Session().CurrentBulletin.Title.Text(), c.title) << c.chosen.value_or(-1);
    }
    Session().CurrentPickerMode = PickerMode::ListActive;
}

}  // namespace
