// Delete: the record marked deleted with its text kept, the callers' slots that hold the
// bulletin's position emptied, the question that only Y or y confirms.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/recording_speaker.h"

#include <algorithm>

namespace {

using DeleteBulletinTest = ManagerTest;

// Builds a caller whose first slots hold the given tags; the slots after them stay as
// NewUserRecord sets them. The list must not be longer than SeenTags, because std::copy does not
// check the room.
UserRecord Caller(std::string_view name, std::initializer_list<int16_t> slots) {
    UserRecord user = NewUserRecord(name);
    std::copy(slots.begin(), slots.end(), user.SeenTags.begin());
    return user;
}

// Each bulletin's tag equals its position, so a test that must tell the two apart has to change a
// tag first. The texts differ too, so a mix-up of records shows in the bytes.
std::vector<BulletinRecord> FiveBulletins() {
    std::vector<BulletinRecord> bulletins;
    for (int16_t position = 0; position < 5; ++position)
        bulletins.push_back(Bulletin(1, position, "News " + std::to_string(position),
                                     {"Text of " + std::to_string(position), "second line"}));
    return bulletins;
}

// Record n starts at n * BulletinRecordSize, as the file has no header.
std::string RecordBytes(const std::string& file, int position) {
    return file.substr(size_t(position) * BulletinRecordSize, BulletinRecordSize);
}

TEST_F(DeleteBulletinTest, DeletingMarksTheRecordAndEmptiesTheSlotsOfItsPosition) {
    WriteBulletinFile(FiveBulletins());
    WriteFileBytes("KIVOTA.USR", EncodeUsers({Caller("ANN LEE", {0, 3, 1, 3}),
                                              Caller("BOB RAY", {2, 4}), Caller("CY DOE", {3})}));
    const std::string before = ReadFileBytes("KIVOTA.DAT");

    EXPECT_TRUE(RunScreen(DeleteBulletin, "3\ry"));

    const std::string after = ReadFileBytes("KIVOTA.DAT");
    ASSERT_EQ(after.size(), before.size());
    // Active (offset 0) becomes 0 and Tag (offsets 8 and 9) 100; every other byte stays.
    std::string expected = RecordBytes(before, 3);
    expected[0] = 0;
    expected[8] = 100;
    expected[9] = 0;
    EXPECT_EQ(RecordBytes(after, 3), expected);
    EXPECT_EQ(after.substr(0, 3 * BulletinRecordSize), before.substr(0, 3 * BulletinRecordSize));
    EXPECT_EQ(RecordBytes(after, 4), RecordBytes(before, 4));

    const std::vector<UserRecord> users = DecodeUsers(ReadFileBytes("KIVOTA.USR"));
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0].SeenTags, Caller("ANN LEE", {0, 100, 1, 100}).SeenTags);
    EXPECT_EQ(users[1].SeenTags, Caller("BOB RAY", {2, 4}).SeenTags);
    EXPECT_EQ(users[2].SeenTags, Caller("CY DOE", {100}).SeenTags);
    EXPECT_EQ(users[0].Name.Text(), "ANN LEE");
}

TEST_F(DeleteBulletinTest, SlotsAreMatchedAgainstThePositionNotTheTag) {
    std::vector<BulletinRecord> bulletins = FiveBulletins();
    bulletins[3].Tag = 8;  // after a tag change
    WriteBulletinFile(bulletins);
    WriteFileBytes("KIVOTA.USR", EncodeUsers({Caller("ANN LEE", {8, 3, 7})}));

    EXPECT_TRUE(RunScreen(DeleteBulletin, "03Y"));

    EXPECT_EQ(ReadBulletinFile()[3].Tag, 100);
    EXPECT_EQ(ReadBulletinFile()[3].Active, 0);
    EXPECT_EQ(DecodeUsers(ReadFileBytes("KIVOTA.USR"))[0].SeenTags,
              Caller("", {8, 100, 7}).SeenTags);
}

TEST_F(DeleteBulletinTest, OnlyYesDeletes) {
    const struct {
        std::string_view answer;
        bool deletes;
        std::string_view shown;
    } cases[] = {{"y", true, "Yes"}, {"Y", true, "Yes"}, {"\r", false, "No"},
                 {"n", false, "No"}, {"x", false, "No"}, {" ", false, "No"}};
    for (const auto& c : cases) {
        WriteBulletinFile(FiveBulletins());
        WriteFileBytes("KIVOTA.USR", EncodeUsers({Caller("ANN LEE", {2})}));
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(DeleteBulletin, "2\r" + std::string(c.answer))) << c.answer;
        EXPECT_EQ(ReadBulletinFile()[2].Active, c.deletes ? 0 : 1) << c.answer;
        EXPECT_EQ(DecodeUsers(ReadFileBytes("KIVOTA.USR"))[0].SeenTags[0], c.deletes ? 100 : 2)
            << c.answer;
        const int row = RowShowing("Are Your Sure?");
        ASSERT_NE(row, 0) << c.answer;
        EXPECT_EQ(ScreenText(1, row, 21 + c.shown.size() + 1),
                  "Are Your Sure? [No]: " + std::string(c.shown) + " ");
    }
}

TEST_F(DeleteBulletinTest, Screen) {
    WriteBulletinFile(FiveBulletins());
    EXPECT_TRUE(RunScreen(DeleteBulletin, "4\ry"));
    ExpectCells(1, 1, std::string(28, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(33, 1, "Delete News Bulletin", 0x0E);
    // The question's row is looked up, and the other rows are checked relative to it.
    const int question = RowShowing("Are Your Sure?");
    ASSERT_NE(question, 0);
    EXPECT_EQ(RowShowing("Bulletin Number? [Quit]: 4"), question - 1);
    ExpectCells(1, question, "Are Your Sure?", 0x07);
    ExpectCells(15, question, " [", 0x08);
    ExpectCells(17, question, "No", 0x0F);
    ExpectCells(19, question, "]", 0x08);
    ExpectCells(20, question, ": ", 0x07);
    ExpectCells(22, question, "Yes", 0x0F);
    ExpectCells(1, question + 3, "Deleting Bulletin And Updating Records...", 0x8F);
}

// The caller file is optional: the bulletin is deleted without it, and the screen must not create
// one.
TEST_F(DeleteBulletinTest, WithoutKivotaUsrTheBulletinIsStillDeleted) {
    WriteBulletinFile(FiveBulletins());
    EXPECT_TRUE(RunScreen(DeleteBulletin, "1\ry"));
    EXPECT_EQ(ReadBulletinFile()[1].Active, 0);
    EXPECT_EQ(ReadBulletinFile()[1].Tag, 100);
    EXPECT_FALSE(PathExists("KIVOTA.USR"));
}

TEST_F(DeleteBulletinTest, NothingChosenOrAnAlreadyDeletedBulletinChangesNothing) {
    std::vector<BulletinRecord> bulletins = FiveBulletins();
    bulletins[1] = Bulletin(0, EmptySlot, "Gone");
    WriteBulletinFile(bulletins);
    // The slots hold 1 and 5, two of the numbers typed below, so emptying slots for a refused
    // choice would show.
    WriteFileBytes("KIVOTA.USR", EncodeUsers({Caller("ANN LEE", {1, 5, 100})}));
    const std::string dat = ReadFileBytes("KIVOTA.DAT");
    const std::string usr = ReadFileBytes("KIVOTA.USR");
    // Positions run from 0 to 4, so 5 is the first one past the end; 99 needs no Enter because it
    // has two digits.
    for (std::string_view keys : {"\r", "q", "1\r", "5\r", "99"}) {
        platform::StartHeadlessConsole();
        EXPECT_TRUE(RunScreen(DeleteBulletin, keys)) << keys;
        EXPECT_EQ(RowShowing("Are Your Sure?"), 0) << keys;
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), dat) << keys;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), usr) << keys;
    }
}

TEST_F(DeleteBulletinTest, MissingKivotaDatShowsTheNotice) {
    // The Enter only ends the notice.
    EXPECT_TRUE(RunScreen(DeleteBulletin, "\r"));
    EXPECT_EQ(ScreenText(1, 1, 26), "File Not Found: KIVOTA.DAT");
    EXPECT_EQ(LastTone().frequency_hz, 500);
}

}  // namespace
