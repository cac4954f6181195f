// Undelete: the new tag is the first position that is not live; Enter answers Yes; the callers'
// records are not touched.
#include "manager_fixture.h"

#include "manager/screens/screens.h"

namespace {

using UndeleteBulletinTest = ManagerTest;

std::vector<BulletinRecord> LiveBulletins(int count) {
    std::vector<BulletinRecord> bulletins;
    for (int16_t position = 0; position < count; ++position)
        bulletins.push_back(
            Bulletin(1, int16_t(position + 20), "News " + std::to_string(position)));
    return bulletins;
}

TEST_F(UndeleteBulletinTest, TheNewTagIsTheFirstPositionNotLive) {
    const struct {
        std::vector<int> deleted;
        int16_t tag;
    } cases[] = {{{2, 4}, 2}, {{4}, 4}, {{0, 4}, 0}, {{4, 5}, 4}};
    for (const auto& c : cases) {
        std::vector<BulletinRecord> bulletins = LiveBulletins(6);
        for (int position : c.deleted)
            bulletins[size_t(position)] = Bulletin(0, EmptySlot, "Gone", {"kept text"});
        WriteBulletinFile(bulletins);
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(UndeleteBulletin, "4\ry")) << c.tag;
        const std::vector<BulletinRecord> after = ReadBulletinFile();
        EXPECT_EQ(after[4].Active, 1) << c.tag;
        EXPECT_EQ(after[4].Tag, c.tag);
        EXPECT_EQ(after[4].Title.Text(), "Gone");
        EXPECT_EQ(after[4].Lines[0].Text(), "kept text");
        for (int position : c.deleted)
            EXPECT_EQ(after[size_t(position)].Active, position == 4)
                << "only the chosen bulletin comes back";
    }
}

TEST_F(UndeleteBulletinTest, EnterAndYesRestoreNoDoesNot) {
    const struct {
        std::string_view answer;
        bool restores;
        std::string_view shown;
    } cases[] = {{"\r", true, "Yes"}, {"y", true, "Yes"}, {"Y", true, "Yes"},
                 {"n", false, "No"},  {"N", false, "No"}, {"x q\x1bn", false, "No"}};
    for (const auto& c : cases) {
        std::vector<BulletinRecord> bulletins = LiveBulletins(3);
        bulletins[1] = Bulletin(0, EmptySlot, "Gone");
        WriteBulletinFile(bulletins);
        WriteFileBytes("KIVOTA.USR", EncodeUsers({NewUserRecord("ANN LEE")}));
        const std::string usr = ReadFileBytes("KIVOTA.USR");
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(UndeleteBulletin, "1\r" + std::string(c.answer))) << c.answer;
        EXPECT_EQ(ReadBulletinFile()[1].Active, c.restores ? 1 : 0) << c.answer;
        EXPECT_EQ(ReadBulletinFile()[1].Tag, c.restores ? 1 : 100) << c.answer;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), usr);
        const int row = RowShowing("Are Your Sure?");
        ASSERT_NE(row, 0);
        EXPECT_EQ(ScreenText(1, row, 22 + c.shown.size() + 1),
                  "Are Your Sure? [Yes]: " + std::string(c.shown) + " ");
    }
}

TEST_F(UndeleteBulletinTest, Screen) {
    std::vector<BulletinRecord> bulletins = LiveBulletins(3);
    bulletins[2] = Bulletin(0, EmptySlot, "Gone");
    WriteBulletinFile(bulletins);
    EXPECT_TRUE(RunScreen(UndeleteBulletin, "2\r\r"));
    // The 25 blanks and four cells of the rule fill columns 1 to 29, so the title starts at 30.
    ExpectCells(1, 1, std::string(25, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(30, 1, "Un-Delete News Bulletin", 0x0E);
    // Only the deleted bulletin is listed, then the number, an empty row and the question.
    ExpectCells(1, 6, "     <DL>   ", 0x8C);
    EXPECT_EQ(RowShowing("News 0"), 0);
    const int question = RowShowing("Are Your Sure?");
    // Two rows apart means exactly one row between the number and the question.
    EXPECT_EQ(RowShowing("Bulletin Number? [Quit]: 2"), question - 2);
    ExpectCells(17, question, "Yes", 0x0F);
    ExpectCells(20, question, "]", 0x08);
    ExpectCells(23, question, "Yes", 0x0F);
}

TEST_F(UndeleteBulletinTest, ALiveBulletinOrNothingChosenChangesNothing) {
    std::vector<BulletinRecord> bulletins = LiveBulletins(3);
    // Whether a bulletin can be restored must hang on its live flag and not on its tag.
    bulletins[0].Tag = EmptySlot;  // live, yet tagged like a deleted one
    bulletins[2] = Bulletin(0, EmptySlot, "Gone");
    WriteBulletinFile(bulletins);
    const std::string dat = ReadFileBytes("KIVOTA.DAT");
    // Positions 0 and 1 are live, Enter and q choose nothing, and 3 lies just past the last
    // position.
    for (std::string_view keys : {"0\r", "1\r", "\r", "q", "3\r"}) {
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(UndeleteBulletin, keys)) << keys;
        EXPECT_EQ(RowShowing("Are Your Sure?"), 0) << keys;
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), dat) << keys;
    }
}

TEST_F(UndeleteBulletinTest, MissingKivotaDatShowsTheNotice) {
    EXPECT_TRUE(RunScreen(UndeleteBulletin, "\r"));
    EXPECT_EQ(ScreenText(1, 1, 26), "File Not Found: KIVOTA.DAT");
}

}  // namespace
