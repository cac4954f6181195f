// PCBOARD.SYS records built byte by byte at the offsets of each layout.
#include "doorrt/drop_files/pcboard_drop_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using Record = std::array<uint8_t, PcboardRecordSize>;

// A default-initialised std::array holds indeterminate bytes, so the fill must come first. Fields
// a test leaves alone then read as blanks.
Record Blank() {
    Record record;
    record.fill(' ');
    return record;
}

// Copies the characters alone, with no terminator and no padding, so a shorter text leaves the
// tail of the old one in place. Nothing checks the range: offset plus size must stay within
// PcboardRecordSize.
void Put(Record& record, size_t offset, std::string_view text) {
    std::memcpy(record.data() + offset, text.data(), text.size());
}

void PutBytes(Record& record, size_t offset, std::array<uint8_t, 4> bytes) {
    std::memcpy(record.data() + offset, bytes.data(), bytes.size());
}

// Singles worked out by hand: 1.m x 2^(e - 129).
constexpr std::array<uint8_t, 4> Mbf0 = {0x00, 0x00, 0x00, 0x00};
constexpr std::array<uint8_t, 4> Mbf90 = {0x00, 0x00, 0x34, 0x87};       // 1.40625 x 2^6
constexpr std::array<uint8_t, 4> Mbf89_5 = {0x00, 0x00, 0x33, 0x87};     // 1.3984375 x 2^6
constexpr std::array<uint8_t, 4> Mbf1800 = {0x00, 0x00, 0x61, 0x8B};     // 1.7578125 x 2^10
constexpr std::array<uint8_t, 4> Mbf3600 = {0x00, 0x00, 0x61, 0x8C};     // 1.7578125 x 2^11
constexpr std::array<uint8_t, 4> Mbf5400 = {0x00, 0xC0, 0x28, 0x8D};     // 1.318359375 x 2^12
// 0x95 is 149, so the scale is 2^20 = 1048576. The fraction bits 0x03D600 add 251392 / 8 = 31424,
// which makes 1080000 seconds.
constexpr std::array<uint8_t, 4> Mbf1080000 = {0x00, 0xD6, 0x03, 0x95};  // 300 hours

// The three singles are seconds at offsets 72, 76 and 80; the parser takes a + b - c as the time
// left.
Record Pcboard12(std::string_view rate, std::array<uint8_t, 4> a, std::array<uint8_t, 4> b,
                 std::array<uint8_t, 4> c) {
    Record record = Blank();
    Put(record, 10, rate);
    Put(record, 14, "JOHN Q PUBLIC");
    record[57] = '1';
    PutBytes(record, 72, a);
    PutBytes(record, 76, b);
    PutBytes(record, 80, c);
    return record;
}

// The access level starts at 77, a value neither layout's test expects, so a parser that forgot to
// set it would show up. The port starts at 0 for the layout that leaves it alone.
DoorInfoRecord Parsed(const PcboardDropFile& drop_file, const Record& record) {
    DoorInfoRecord info;
    info.ComPort = 0;
    info.AccessLevel = 77;
    drop_file.parse(info, record);
    return info;
}

TEST(Pcboard12DropFile, Reads) {
    EXPECT_EQ(Pcboard12DropFile.file_name, "PCBOARD.SYS");
    EXPECT_EQ(Pcboard12DropFile.fatal_notice, "Can't read system file PCBOARD.SYS");
    const DoorInfoRecord info = Parsed(Pcboard12DropFile, Pcboard12("24", Mbf3600, Mbf0, Mbf0));
    EXPECT_EQ(info.BaudRate, 2400);
    EXPECT_FALSE(info.LocalMode);
    EXPECT_EQ(info.FirstName, "JOHN");
    // The name is split at its first blank, and the rest then loses its own blanks: "Q PUBLIC"
    // becomes "QPUBLIC".
    EXPECT_EQ(info.LastName, "QPUBLIC");
    EXPECT_EQ(info.Graphics, 3);
    EXPECT_EQ(info.TimeAllowed, 60);
    EXPECT_EQ(info.AccessLevel, 0);
    EXPECT_EQ(info.ComPort, 0);  // this layout names no port
}

TEST(Pcboard12DropFile, RateField) {
    const struct {
        std::string_view text;
        int rate;
        bool local;
    } cases[] = {{"12", 1200, false}, {"24", 2400, false},  {"48", 4800, false},
                 {"96", 9600, false}, {"19", 19200, false}, {"14", 300, false},
                 {"3 ", 300, false},  {"L ", 300, true},    {"LO", 300, true}};
    for (const auto& c : cases) {
        const DoorInfoRecord info = Parsed(Pcboard12DropFile, Pcboard12(c.text, Mbf0, Mbf0, Mbf0));
        EXPECT_EQ(info.BaudRate, c.rate) << c.text;
        EXPECT_EQ(info.LocalMode, c.local) << c.text;
    }
}

TEST(Pcboard12DropFile, TimeIsAPlusBMinusCInMinutes) {
    const struct {
        std::array<uint8_t, 4> a, b, c;
        int minutes;
    } cases[] = {
        {Mbf3600, Mbf0, Mbf0, 60},     {Mbf5400, Mbf1800, Mbf3600, 60},
        {Mbf90, Mbf0, Mbf0, 2},         // 1.5 minutes, half rounds up
        {Mbf89_5, Mbf0, Mbf0, 1},       // the fraction of 89.5 is dropped first: 89 s
        {Mbf1080000, Mbf0, Mbf0, 255},  // capped
        {Mbf0, Mbf0, Mbf90, 254},       // -1.5 rounds to -2, held in a byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parsed(Pcboard12DropFile, Pcboard12("24", c.a, c.b, c.c)).TimeAllowed, c.minutes);
    }
}

TEST(Pcboard12DropFile, NamePaddedWithNulsAndAsciiFlag) {
    Record record = Pcboard12("96", Mbf0, Mbf0, Mbf0);
    // Clears the whole 25-byte name, offsets 14 to 38. The NUL left at 18 then ends the first
    // name, and the one at 20 is dropped from between A and N.
    std::memset(record.data() + 14, 0, 25);
    Put(record, 14, "MARY");
    record[19] = 'A';
    record[21] = 'N';
    record[57] = '0';
    const DoorInfoRecord info = Parsed(Pcboard12DropFile, record);
    EXPECT_EQ(info.FirstName, "MARY");
    EXPECT_EQ(info.LastName, "AN");
    EXPECT_EQ(info.Graphics, 1);
}

// The 25-byte full name at 84 runs up to offset 108, directly before the two time bytes. A longer
// text there would spill into the minutes.
Record Pcboard14() {
    Record record = Blank();
    record[11] = 'Y';
    Put(record, 13, "9600 ");
    Put(record, 25, "JOHN");
    Put(record, 84, "JOHN PUBLIC");
    record[109] = 0x2C;  // 300 minutes, little-endian
    record[110] = 0x01;
    record[125] = '2';
    return record;
}

TEST(Pcboard14DropFile, Reads) {
    EXPECT_EQ(Pcboard14DropFile.file_name, "PCBoard.Sys");
    EXPECT_EQ(Pcboard14DropFile.fatal_notice, "... Unable to open pcboard.sys file...");
    const DoorInfoRecord info = Parsed(Pcboard14DropFile, Pcboard14());
    EXPECT_EQ(info.Graphics, 3);
    EXPECT_EQ(info.BaudRate, 9600);
    EXPECT_EQ(info.ComPort, 2);
    EXPECT_EQ(info.FirstName, "JOHN");
    EXPECT_EQ(info.LastName, "PUBLIC");
    // 0x012C is 256 + 44 = 300. The value needs both bytes, and it shows that the limit of 255 in
    // the other layout does not apply here.
    EXPECT_EQ(info.TimeAllowed, 300);
    EXPECT_EQ(info.AccessLevel, 50);
    EXPECT_FALSE(info.LocalMode);
}

TEST(Pcboard14DropFile, GraphicsFlagAtOffset11) {
    for (const auto& [flag, graphics] :
         {std::pair{'Y', 3}, {'N', 1}, {'7', 1}, {'y', 1}, {'\0', 1}}) {
        Record record = Pcboard14();
        record[11] = uint8_t(flag);
        EXPECT_EQ(Parsed(Pcboard14DropFile, record).Graphics, graphics) << flag;
    }
}

TEST(Pcboard14DropFile, RateZeroOrPortZeroIsLocal) {
    Record record = Pcboard14();
    // The blanks matter: "0" alone would overwrite one character and leave "0600 " in the field. A
    // zero rate also forces the port to 0, although the record still says '2'.
    Put(record, 13, "0    ");
    DoorInfoRecord info = Parsed(Pcboard14DropFile, record);
    EXPECT_EQ(info.ComPort, 0);
    EXPECT_TRUE(info.LocalMode);
    record = Pcboard14();
    // The other way round the rate survives: port 0 makes the call local but leaves 9600 as it
    // was.
    record[125] = '0';
    info = Parsed(Pcboard14DropFile, record);
    EXPECT_EQ(info.BaudRate, 9600);
    EXPECT_TRUE(info.LocalMode);
}

TEST(Pcboard14DropFile, NamesLoseBlanksAndNulsButKeepOneCharacter) {
    Record record = Pcboard14();
    // ANN starts one byte into its field, so a NUL stands before the name as well as after it, and
    // both sides must be trimmed.
    std::memset(record.data() + 25, 0, 15);
    Put(record, 26, "ANN");
    std::memset(record.data() + 84, 0, 25);
    Put(record, 84, "MADONNA");  // no space: the whole full name is the last name
    DoorInfoRecord info = Parsed(Pcboard14DropFile, record);
    EXPECT_EQ(info.FirstName, "ANN");
    EXPECT_EQ(info.LastName, "MADONNA");
    // With nothing but blanks in the field, trimming stops at the last character, so the first
    // name is one space and not empty.
    std::memset(record.data() + 25, ' ', 15);
    info = Parsed(Pcboard14DropFile, record);
    EXPECT_EQ(info.FirstName, " ");
}

}  // namespace
