#include "door/bulletin_walk.h"

#include "bulletin_builder.h"
#include "common/data_files.h"
#include "doorrt/output/door_stream.h"
#include "support/door_fixture.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

namespace {

class BulletinWalk : public DoorFixture {
protected:
    void SetUp() override { OpenDoorOutput(); }
    void WriteBulletins(const std::string& bytes) {
        WriteFileBytes(m_directory.PathOf("KIVOTA.DAT"), bytes);
    }

    // Walks with the typed keys; the title on screen when the keys ran out, or "" when the walk
    // ended first.
    std::string WalkWith(UserRecord& caller, std::string_view typed) {
        QueueText(typed);
        try {
            WalkBulletins(caller, DoorDefaultColors);
        } catch (const ProgramHalted&) {
            // The title row has three characters before the title and two after it: 10 characters
            // for Alpha leave 5.
            return Row(4).substr(3, Row(4).size() - 5);
        }
        return "";
    }

    TemporaryDirectory m_directory;
};

// The inactive record is passed over although it is marked for every logon, and Seen because its
// tag 8 is in a slot. Enter on Alpha puts 7 in the first empty slot, so the next walk starts at
// Beta.
TEST_F(BulletinWalk, ShowsWhatIsDueInRecordOrderAndRecordsEachEnter) {
    WriteBulletins(BulletinFileBytes({
        {.tag = 100, .title = "Deleted", .every_logon = 1, .active = 0},
        {.tag = 7, .title = "Alpha"},
        {.tag = 8, .title = "Seen"},
        {.tag = 9, .title = "Beta", .every_logon = 1},
    }));
    UserRecord caller = NewUserRecord("ANNA LIND");
    caller.SeenTags[0] = 8;
    EXPECT_EQ(WalkWith(caller, ""), "Alpha");
    EXPECT_EQ(Row(0), "  Read: One Time Only");

    caller = NewUserRecord("ANNA LIND");
    caller.SeenTags[0] = 8;
    EXPECT_EQ(WalkWith(caller, "\r"), "Beta");
    EXPECT_EQ(caller.SeenTags[1], 7);
    EXPECT_EQ(WalkWith(caller, ""), "Beta");
}

TEST_F(BulletinWalk, TheTagsOfTheAcknowledgedBulletinsFillTheEmptySlots) {
    WriteBulletins(BulletinFileBytes(
        {{.tag = 7, .title = "Alpha"}, {.tag = 9, .title = "Beta", .every_logon = 1}}));
    UserRecord caller = NewUserRecord("ANNA LIND");
    caller.SeenTags[1] = 3;
    EXPECT_EQ(WalkWith(caller, "r\rR\r"), "");
    EXPECT_EQ(caller.SeenTags[0], 7);
    EXPECT_EQ(caller.SeenTags[1], 3);
    EXPECT_EQ(caller.SeenTags[2], 9);
    EXPECT_EQ(caller.SeenTags[3], EmptySlot);
    // The header's four dots come once, before the first page only.
    EXPECT_EQ(Clock().ElapsedMs(), 4 * 500);
}

TEST_F(BulletinWalk, NothingDueShowsNoHeader) {
    WriteBulletins(BulletinFileBytes({{.tag = 7, .title = "Alpha"}}));
    UserRecord caller = NewUserRecord("ANNA LIND");
    caller.SeenTags[5] = 7;
    platform::ConsoleWrite("before");
    EXPECT_EQ(WalkWith(caller, ""), "");
    EXPECT_EQ(Row(0), "before");
    EXPECT_EQ(Clock().ElapsedMs(), 0);
}

TEST_F(BulletinWalk, ARecordCutShortAtTheEndIsNotRead) {
    const std::string two =
        BulletinFileBytes({{.tag = 7, .title = "Alpha"}, {.tag = 9, .title = "Beta"}});
    WriteBulletins(two.substr(0, BulletinRecordSize + 300));
    UserRecord caller = NewUserRecord("ANNA LIND");
    EXPECT_EQ(WalkWith(caller, "\r"), "");
    EXPECT_EQ(caller.SeenTags[0], 7);
    EXPECT_EQ(caller.SeenTags[1], EmptySlot);
}

}  // namespace
