// The three fields read from a Renegade MBASES.DAT record, at offsets 0, 41 and 259.
#include "manager/data/message_base_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

TEST(MessageBaseRecord, NameFileNameAndQwkNumberComeFromTheirOffsets) {
    std::array<uint8_t, MessageBaseRecordSize> disk;
    for (size_t i = 0; i < disk.size(); ++i)
        disk[i] = uint8_t(0x80 + i % 97);  // Renegade's other fields
    disk[0] = 12;
    std::memcpy(&disk[1], "|09Main Chat", 12);
    disk[41] = 4;
    std::memcpy(&disk[42], "MAIN", 4);
    disk[259] = 0x2C;  // 300, little-endian
    disk[260] = 0x01;

    const QwkAreaRecord area = DecodeMessageBaseRecord(disk);
    EXPECT_EQ(area.AreaName.Text(), "|09Main Chat");
    EXPECT_EQ(area.AreaFileName.Text(), "MAIN");
    EXPECT_EQ(area.QwkNumber, 300);
    // The unused bytes of the string fields go to KIVQWK.DAT as Renegade left them.
    EXPECT_TRUE(
        std::equal(area.AreaName.Bytes().begin(), area.AreaName.Bytes().end(), disk.begin()));
    EXPECT_TRUE(std::equal(area.AreaFileName.Bytes().begin(), area.AreaFileName.Bytes().end(),
                           disk.begin() + 41));
}
