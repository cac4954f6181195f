#include "common/records.h"

#include <gtest/gtest.h>

namespace {

// Byte i holds i * 7 + 3 modulo 256, and the pattern repeats only after 256 bytes, so a value
// taken from a neighbouring offset does not match by chance.
template <size_t Size>
std::array<uint8_t, Size> Leftovers() {
    std::array<uint8_t, Size> bytes;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
}

// Writes the length byte and the characters only; the rest of the field keeps its leftovers. The
// text must fit the field.
template <size_t Size>
void PutText(std::array<uint8_t, Size>& bytes, size_t offset, std::string_view text) {
    bytes[offset] = uint8_t(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + offset + 1);
}

}  // namespace

TEST(UserRecordCodec, RoundTripKeepsEveryByte) {
    auto disk = Leftovers<UserRecordSize>();
    PutText(disk, 0, "BOB");  // Name
    disk[256] = 0x2A;
    disk[257] = 0x01;  // slot 1, little-endian
    disk[452] = 0xFE;
    disk[453] = 0xFF;  // slot 99: -2
    const UserRecord record = DecodeUserRecord(disk);
    EXPECT_EQ(record.Name.Text(), "BOB");
    EXPECT_EQ(record.SeenTags[0], 0x012A);
    EXPECT_EQ(record.SeenTags[98], -2);
    EXPECT_EQ(EncodeUserRecord(record), disk);
}

TEST(BulletinRecordCodec, FieldsSitAtTheirOffsetsAndLeftoversSurvive) {
    auto disk = Leftovers<BulletinRecordSize>();
    for (size_t line = 0; line < 200; ++line)
        disk[266 + 75 * line] = uint8_t(line % 75);  // valid lengths over leftover text
    disk[0] = 1;                                     // Active
    disk[1] = 12;
    disk[2] = 0;  // PostedMonth
    disk[3] = 25;
    disk[4] = 0;  // PostedDay
    disk[5] = 100;
    disk[6] = 0;  // PostedYear: 2000
    disk[7] = 1;  // EndDelay
    disk[8] = 0x34;
    disk[9] = 0x12;                             // Tag
    PutText(disk, 10, "Welcome");               // Title
    PutText(disk, 266, "first line");           // line 1
    PutText(disk, 266 + 75 * 6, "/s");          // line 7
    PutText(disk, 266 + 75 * 199, "line 200");  // line 200
    disk[15266] = 1;                            // EveryLogon
    const BulletinRecord record = DecodeBulletinRecord(disk);
    EXPECT_EQ(record.Active, 1);
    EXPECT_EQ(record.PostedMonth, 12);
    EXPECT_EQ(record.PostedDay, 25);
    EXPECT_EQ(record.PostedYear, 100);
    EXPECT_EQ(record.EndDelay, 1);
    EXPECT_EQ(record.Tag, 0x1234);
    EXPECT_EQ(record.Title.Text(), "Welcome");
    EXPECT_EQ(record.Lines[0].Text(), "first line");
    EXPECT_EQ(record.Lines[6].Text(), "/s");
    EXPECT_EQ(record.Lines[199].Text(), "line 200");
    EXPECT_EQ(record.EveryLogon, 1);
    EXPECT_EQ(EncodeBulletinRecord(record), disk);
}

TEST(ColorRecordCodec, EightLittleEndianWordsInOrder) {
    const std::array<uint8_t, ColorRecordSize> disk{10, 0, 15, 0, 9, 0, 1,    0,
                                                    14, 0, 13, 0, 0, 0, 0x8F, 0};
    const ColorRecord record = DecodeColorRecord(disk);
    EXPECT_EQ(record, (ColorRecord{10, 15, 9, 1, 14, 13, 0, 143}));
    EXPECT_EQ(EncodeColorRecord(record), disk);
}

TEST(QwkAreaRecordCodec, FieldsSitAtTheirOffsets) {
    auto disk = Leftovers<QwkAreaRecordSize>();
    PutText(disk, 0, "|09General ^3Chat");  // AreaName
    PutText(disk, 41, "GENERAL");           // AreaFileName
    disk[50] = 0x09;
    disk[51] = 0x01;  // QwkNumber 265
    const QwkAreaRecord record = DecodeQwkAreaRecord(disk);
    EXPECT_EQ(record.AreaName.Text(), "|09General ^3Chat");
    EXPECT_EQ(record.AreaFileName.Text(), "GENERAL");
    EXPECT_EQ(record.QwkNumber, 265);
    EXPECT_EQ(EncodeQwkAreaRecord(record), disk);
}

TEST(StringField, LengthByteBeyondTheFieldIsClamped) {
    // 255 also catches a length byte read as a signed char.
    const struct {
        uint8_t length_byte;
        size_t kept;
    } cases[] = {{0, 0}, {74, 74}, {75, 74}, {255, 74}};
    for (const auto& c : cases) {
        std::array<uint8_t, 75> field{c.length_byte};
        EXPECT_EQ(DecodeStringField<74>(field).Text().size(), c.kept) << int(c.length_byte);
    }
}

TEST(StringField, SetTextCutsAndKeepsTheBytesAfterIt) {
    std::array<uint8_t, 9> bytes{5, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    StringField<8> field = DecodeStringField<8>(bytes);
    field.SetText("xy");
    EXPECT_EQ(field.Bytes(), (std::array<uint8_t, 9>{2, 'x', 'y', 'C', 'D', 'E', 'F', 'G', 'H'}));
    field.SetText("123456789");
    EXPECT_EQ(field.Text(), "12345678");
}

TEST(BulletinTextLines, TextEndsBeforeTheFirstEndMark) {
    const struct {
        size_t end_mark_line;  // 1-based; 0 for none
        std::string_view mark;
        size_t text_lines;
    } cases[] = {{1, "/S", 0},    {7, "/s", 6},    {0, "", 200},
                 {3, "/s ", 200}, {3, " /s", 200}, {200, "/S", 199}};
    for (const auto& c : cases) {
        BulletinRecord record;
        for (auto& line : record.Lines)
            line.SetText("text");
        if (c.end_mark_line) record.Lines[c.end_mark_line - 1].SetText(c.mark);
        EXPECT_EQ(BulletinTextLines(record), c.text_lines)
            << c.mark << " on line " << c.end_mark_line;
    }
}

// An empty slot is the word 100, stored low byte first as 100, 0.
TEST(NewUserRecord, EverySlotIsEmpty) {
    const auto disk = EncodeUserRecord(NewUserRecord("JOHN DOE"));
    EXPECT_EQ(disk[0], 8);
    EXPECT_EQ(std::string(disk.begin() + 1, disk.begin() + 9), "JOHN DOE");
    for (size_t slot = 0; slot < 99; ++slot) {
        EXPECT_EQ(disk[256 + 2 * slot], 100) << slot;
        EXPECT_EQ(disk[257 + 2 * slot], 0) << slot;
    }
}
