// "Edit Bulletin Tag": the choice of a live bulletin, the duplicate check, the two questions and
// the callers' slots that follow the change, on real KIVOTA.DAT and KIVOTA.USR files.
#include "manager_fixture.h"

#include "manager/screens/screens.h"
#include "support/halt_throws.h"
#include "support/recording_speaker.h"
#include "support/scripted_keys.h"

namespace {

using EditBulletinTagTest = ManagerTest;

// Positions 0 to 3: live tag 0, live tag 7, deleted (tag 100), live tag 3.
void WriteBulletins() {
    WriteBulletinFile({Bulletin(1, 0, "Zero"), Bulletin(1, 7, "Seven"),
                       Bulletin(0, EmptySlot, "Gone"), Bulletin(1, 3, "Three")});
}

// ANN read the bulletin tagged 7 (slot 5) and the one tagged 0; BOB read only tag 3.
void WriteCallers() {
    WriteUserFile({UserWithSlots("ANN ONE", {{1, 0}, {5, 7}}), UserWithSlots("BOB TWO", {{1, 3}})});
}

void RunEditBulletinTag(std::string_view typed) {
    QueueText(typed);
    EditBulletinTag();
}

// KIVOTA.DAT with record `position`'s tag set to tag: everything else must stay as it was.
std::string WithTag(std::string bytes, int64_t position, int16_t tag) {
    const size_t offset = size_t(position) * BulletinRecordSize + 8;
    bytes[offset] = char(tag & 0xFF);
    bytes[offset + 1] = char(uint16_t(tag) >> 8);
    return bytes;
}

TEST_F(EditBulletinTagTest, ReviewNoKeepsTheBulletinReadUnderTheNewTag) {
    WriteBulletins();
    WriteCallers();
    const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
    RunEditBulletinTag(
        "1\r"
        "9\r"
        "n"
        "y");
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), WithTag(bulletins_before, 1, 9));
    const auto callers = ReadUserFile();
    EXPECT_EQ(callers[0].SeenTags[4], 9);
    EXPECT_EQ(callers[0].SeenTags[0], 0);
    EXPECT_EQ(callers[1].SeenTags[0], 3);
    EXPECT_EQ(callers[1].SeenTags[4], EmptySlot) << "a caller who had not read it is not touched";
}

TEST_F(EditBulletinTagTest, ReviewYesEmptiesTheReadersSlots) {
    for (std::string_view review : {"y", "Y"}) {
        WriteBulletins();
        WriteCallers();
        const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
        RunEditBulletinTag(
            "1\r"
            "9\r" +
            std::string(review) + "y");
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), WithTag(bulletins_before, 1, 9));
        const auto callers = ReadUserFile();
        EXPECT_EQ(callers[0].SeenTags[4], EmptySlot);
        EXPECT_EQ(callers[0].SeenTags[0], 0);
        EXPECT_EQ(callers[1].SeenTags[0], 3);
    }
}

TEST_F(EditBulletinTagTest, ReviewAnsweredWithEnterIsNo) {
    WriteBulletins();
    WriteCallers();
    RunEditBulletinTag(
        "1\r"
        "9\r"
        "\r"
        "y");
    EXPECT_EQ(ReadUserFile()[0].SeenTags[4], 9);
}

TEST_F(EditBulletinTagTest, ScreenOfAChange) {
    WriteBulletins();
    WriteCallers();
    RunEditBulletinTag(
        "1\r"
        "9\r"
        "n"
        "y");
    ExpectCells(1, 1, std::string(29, ' ') + "\xC4\xCD\xCD ", 0x08);
    ExpectCells(34, 1, "Edit Bulletin Tag", 0x0E);
    EXPECT_EQ(TrimmedRow(10), "Bulletin Number? [Quit]: 1");
    EXPECT_EQ(TrimmedRow(11), "Enter New Tag? [Quit]: 9");
    ExpectCells(1, 11, "Enter New Tag?", 0x07);
    ExpectCells(15, 11, " [", 0x08);
    ExpectCells(17, 11, "Quit", 0x0F);
    ExpectCells(21, 11, "]", 0x08);
    ExpectCells(22, 11, ": ", 0x07);
    ExpectCells(24, 11, "9", 0x0F);
    // "Checking For Duplicate Tags" is gone: the questions are written over it.
    EXPECT_EQ(TrimmedRow(12), "Make Users Re-View This Bulletin? [No]: No");
    EXPECT_EQ(TrimmedRow(13), "Are Your Sure? [No]: Yes");
    EXPECT_EQ(TrimmedRow(14), "");
    ExpectCells(1, 15, "Updating User Records", 0x8F);
}

TEST_F(EditBulletinTagTest, TagsThatALiveBulletinCarriesAreRefused) {
    // 7 is the chosen bulletin's own tag, 0 and 3 are other live bulletins' tags.
    for (std::string_view typed : {"1\r"
                                   "7\r",
                                   "1\r"
                                   "007",
                                   "1\r"
                                   "0\r",
                                   "1\r"
                                   "3\r"}) {
        WriteBulletins();
        WriteCallers();
        const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
        const std::string callers_before = ReadFileBytes("KIVOTA.USR");
        const int tones_before = ToneCount();
        RunEditBulletinTag(std::string(typed) + "x");
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), bulletins_before) << typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), callers_before) << typed;
        EXPECT_EQ(ToneCount(), tones_before + 1) << typed;
        EXPECT_EQ(LastTone().frequency_hz, 1000);
        EXPECT_EQ(LastTone().duration_ms, 50);
        EXPECT_FALSE(platform::KeyPressed()) << "one key ends the notice";
    }
}

TEST_F(EditBulletinTagTest, DuplicateNotice) {
    WriteBulletins();
    QueueText(
        "1\r"
        "3\r");
    EXPECT_THROW(EditBulletinTag(), ProgramHalted);
    ExpectCells(1, 12, "Checking For Duplicate Tags", 0x8F);
    ExpectCells(1, 13, "That Tag Is Already In Use.", 0x0C);
    EXPECT_EQ(TrimmedRow(14), "");
    ExpectCells(1, 15, "[", 0x08);
    ExpectCells(2, 15, "ENTER", 0x0F);
    ExpectCells(7, 15, "]", 0x08);
}

// 100 is the empty-slot mark: a live bulletin carrying it would count as read by every caller
// with an empty slot. It is refused as a tag in use is, although only a deleted bulletin has it.
TEST_F(EditBulletinTagTest, TheEmptySlotMarkIsRefusedAsATagInUse) {
    WriteBulletins();
    WriteCallers();
    const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
    const std::string callers_before = ReadFileBytes("KIVOTA.USR");
    const int tones_before = ToneCount();
    RunEditBulletinTag(
        "1\r"
        "100"
        "x");
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), bulletins_before);
    EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), callers_before);
    EXPECT_EQ(ToneCount(), tones_before + 1);
    EXPECT_EQ(LastTone().frequency_hz, 1000);
    ExpectCells(1, 13, "That Tag Is Already In Use.", 0x0C);
    EXPECT_FALSE(platform::KeyPressed()) << "one key ends the notice";
}

TEST_F(EditBulletinTagTest, ATagTypedAs999OrLongerIsTakenAsItsFirstThreeDigits) {
    WriteBulletins();
    WriteCallers();
    const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
    // The entry ends by itself after three digits; the fourth 9 answers no question.
    RunEditBulletinTag(
        "1\r"
        "9999"
        "n"
        "y");
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), WithTag(bulletins_before, 1, 999));
    EXPECT_EQ(ReadUserFile()[0].SeenTags[4], 999);
}

TEST_F(EditBulletinTagTest, NoOnTheSecondQuestionChangesNothing) {
    for (std::string_view typed : {"1\r"
                                   "9\r"
                                   "n"
                                   "\r",
                                   "1\r"
                                   "9\r"
                                   "y"
                                   "n",
                                   "1\r"
                                   "9\r"
                                   "y"
                                   "N"}) {
        WriteBulletins();
        WriteCallers();
        const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
        const std::string callers_before = ReadFileBytes("KIVOTA.USR");
        RunEditBulletinTag(typed);
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), bulletins_before) << typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), callers_before) << typed;
    }
}

TEST_F(EditBulletinTagTest, NothingChosenOrNotLiveReturnsWithoutAMessage) {
    // No number, Q, the deleted position 2, a position past the end, no new tag.
    for (std::string_view typed : {"\r", "q", "2\r", "50",
                                   "1\r"
                                   "\r",
                                   "1\r"
                                   "q"}) {
        WriteBulletins();
        WriteCallers();
        const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
        const std::string callers_before = ReadFileBytes("KIVOTA.USR");
        const int tones_before = ToneCount();
        RunEditBulletinTag(typed);
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), bulletins_before) << typed;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), callers_before) << typed;
        EXPECT_EQ(ToneCount(), tones_before) << typed;
        EXPECT_FALSE(platform::KeyPressed()) << typed;
    }
}

// The bulletin tagged 100 (the empty-slot mark) cannot tell its readers from everyone's empty
// slots: the change leaves every caller record as it is, whichever the re-view answer.
TEST_F(EditBulletinTagTest, ChangingTag100LeavesTheCallersAlone) {
    for (std::string_view review : {"n", "y"}) {
        WriteBulletinFile({Bulletin(1, EmptySlot, "Odd one"), Bulletin(1, 1, "One")});
        WriteCallers();
        const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
        const std::string callers_before = ReadFileBytes("KIVOTA.USR");
        RunEditBulletinTag(
            "0\r"
            "20\r" +
            std::string(review) + "y");
        EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), WithTag(bulletins_before, 0, 20)) << review;
        EXPECT_EQ(ReadFileBytes("KIVOTA.USR"), callers_before) << review;
    }
}

TEST_F(EditBulletinTagTest, WithoutCallerFileTheTagStillChanges) {
    WriteBulletins();
    const std::string bulletins_before = ReadFileBytes("KIVOTA.DAT");
    RunEditBulletinTag(
        "1\r"
        "9\r"
        "y"
        "y");
    EXPECT_EQ(ReadFileBytes("KIVOTA.DAT"), WithTag(bulletins_before, 1, 9));
    EXPECT_FALSE(PathExists("KIVOTA.USR"));
    EXPECT_EQ(TrimmedRow(14), "") << "no \"Updating User Records\"";
}

TEST_F(EditBulletinTagTest, MissingBulletinFileShowsTheNoticeOnly) {
    WriteCallers();
    RunEditBulletinTag("x");
    ExpectCells(1, 1, "File Not Found: ", 0x07);
    ExpectCells(17, 1, "KIVOTA.DAT", 0x8C);
    EXPECT_EQ(LastTone().frequency_hz, 500);
    EXPECT_EQ(LastTone().duration_ms, 500);
    EXPECT_FALSE(PathExists("KIVOTA.DAT"));
}

}  // namespace
