// Where a new bulletin goes and which tag it gets.
#include "manager_fixture.h"

#include "manager/data/choose_slot.h"

#include "common/data_files.h"
#include "platform/dos/typed_file.h"

#include <vector>

namespace {

TEST(ChooseSlot, Cases) {
    const struct {
        std::string_view what;
        std::vector<SlotFacts> records;
        BulletinSlot slot;
    } cases[] = {
        {"tags equal positions", {{1, 0}, {1, 1}, {1, 2}}, {3, 3}},
        {"position 2 of 0 to 3 deleted", {{1, 0}, {1, 1}, {0, 100}, {1, 3}}, {2, 2}},
        {"tags 0, 1 and 3 on three live bulletins", {{1, 0}, {1, 1}, {1, 3}}, {3, 4}},
        {"tags 2 and 3 left at positions 0 and 1 by a purge: 3 is live, 4 is free",
         {{1, 2}, {1, 3}},
         {2, 4}},
        {"tags 0, 3 and 4 given by hand: 4 is live, 5 is free", {{1, 0}, {1, 3}, {1, 4}}, {3, 5}},
        {"a deleted record's tag is free again", {{1, 0}, {1, 3}, {0, 4}}, {2, 2}},
        {"only a deleted bulletin", {{0, 100}}, {0, 0}},
        {"the first deleted one counts", {{1, 0}, {0, 100}, {0, 100}}, {1, 1}},
        {"every record carrying the tag counts", {{1, 1}, {0, 1}, {1, 1}}, {1, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseSlotAmong(c.records), c.slot) << c.what;
}

// 100 marks an empty seen slot: a live bulletin tagged 100 counts as read by every caller with a
// free slot. The 101st bulletin, and any after, goes past it.
TEST(ChooseSlot, NeverGivesTheEmptySlotMark) {
    std::vector<SlotFacts> records;
    for (int16_t tag = 0; tag < 100; ++tag)
        records.push_back({1, tag});
    EXPECT_EQ(ChooseSlotAmong(records), (BulletinSlot{100, 101}));
    records.push_back({1, 101});
    EXPECT_EQ(ChooseSlotAmong(records), (BulletinSlot{101, 102}));
    EXPECT_EQ(FreeTagFrom(records, 98), 102);
}

using ChooseSlotFileTest = ManagerTest;

TEST_F(ChooseSlotFileTest, NewFileGivesPositionAndTagZero) {
    platform::TypedFile file(BulletinFileName, BulletinRecordSize,
                             platform::TypedFile::Mode::Create);
    EXPECT_EQ(ChooseSlotAmong(ReadSlotFacts(file)), (BulletinSlot{0, 0}));
}

TEST_F(ChooseSlotFileTest, ReadsTheRecordsOfTheFileAndNotItsPartialTail) {
    WriteBulletinFile({Bulletin(1, 0, "A"), Bulletin(1, 1, "B"), Bulletin(1, 3, "C")});
    std::string bytes = ReadFileBytes(BulletinFilePath());
    bytes += std::string(100, '\0');  // a partial record: Active 0, tag 0
    WriteFileBytes(BulletinFilePath(), bytes);
    platform::TypedFile file(BulletinFileName, BulletinRecordSize,
                             platform::TypedFile::Mode::ReadWrite);
    EXPECT_EQ(ChooseSlotAmong(ReadSlotFacts(file)), (BulletinSlot{3, 4}));
}

}  // namespace
