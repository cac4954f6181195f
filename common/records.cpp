// The records' disk layouts, field by field. The offsets below are the layout; the
// static_asserts tie them to each other and to the record sizes, so a field that is moved or
// resized fails to compile instead of shifting every field after it.
#include "common/records.h"

#include <algorithm>

namespace {

namespace bulletin {
// Fields lie without padding, each offset being the one before plus that field's width. The
// single-byte Active puts the three date words at odd offsets, so a BulletinRecord in memory,
// which the compiler may pad, cannot simply be copied over the bytes.
constexpr size_t Active = 0;
constexpr size_t PostedMonth = 1;
constexpr size_t PostedDay = 3;
constexpr size_t PostedYear = 5;
constexpr size_t EndDelay = 7;
constexpr size_t Tag = 8;
constexpr size_t Title = 10;
// Title takes a length byte and 255 characters from offset 10, so the lines start at 266. 200
// lines of 75 bytes then end at 15266, the place of the last field.
constexpr size_t Lines = Title + StringField<255>::Size;
constexpr size_t LineSize = StringField<BulletinLineLength>::Size;
constexpr size_t EveryLogon = Lines + BulletinLineCount * LineSize;
static_assert(Lines == 266 && LineSize == 75 && EveryLogon == 15266);
// EveryLogon is one byte and comes last, so 15266 + 1 has to be the whole record of 15267.
static_assert(EveryLogon + 1 == BulletinRecordSize);
}  // namespace bulletin

namespace user {
constexpr size_t Name = 0;
constexpr size_t SeenTags = Name + StringField<255>::Size;
// The name fills bytes 0 to 255, and 99 slots of two bytes follow: 256 + 198 = 454.
static_assert(SeenTags == 256 && SeenTags + SeenTagSlots * 2 == UserRecordSize);
}  // namespace user

// The eight colours in the order of their words on disk.
constexpr int16_t ColorRecord::*ColorWords[] = {
    &ColorRecord::StatsDescription, &ColorRecord::Stats,     &ColorRecord::Box,
    &ColorRecord::Shaded,           &ColorRecord::TitleText, &ColorRecord::MainText,
    &ColorRecord::TextBackground,   &ColorRecord::Delay};
// Encoding and decoding both run over this table, so its order is the disk order in both
// directions: 8 words of 2 bytes make the 16.
static_assert(std::size(ColorWords) * 2 == ColorRecordSize);

namespace qwk_area {
constexpr size_t AreaName = 0;
constexpr size_t AreaFileName = AreaName + StringField<40>::Size;
constexpr size_t QwkNumber = AreaFileName + StringField<8>::Size;
// The two strings take 41 and 9 bytes, which puts the word at 50 and the end at 52.
static_assert(AreaFileName == 41 && QwkNumber == 50 && QwkNumber + 2 == QwkAreaRecordSize);
}  // namespace qwk_area

// Low byte first, built by shifting, so the result depends neither on the host's byte order nor on
// alignment: 5D 00 gives 93. Both offset and offset + 1 must lie inside the span.
uint16_t GetWord(std::span<const uint8_t> bytes, size_t offset) {
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

// The inverse of GetWord: 0x1234 is stored as 34 12.
void PutWord(std::span<uint8_t> bytes, size_t offset, uint16_t value) {
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
}

// A bulletin has 201 strings: each is decoded where it lies in the record.
template <size_t N>
void GetString(std::span<const uint8_t> bytes, size_t offset, StringField<N>& field) {
    // Cuts out exactly N + 1 bytes as a fixed-size span; DecodeStringField then clamps the length
    // byte.
    DecodeStringField<N>(bytes.subspan(offset).template first<N + 1>(), field);
}

template <size_t N>
void PutString(std::span<uint8_t> bytes, size_t offset, const StringField<N>& field) {
    // Copies the whole field, not just Text(), so the bytes behind the text go back to disk too.
    std::copy(field.Bytes().begin(), field.Bytes().end(), bytes.begin() + offset);
}

}  // namespace

std::array<uint8_t, BulletinRecordSize> EncodeBulletinRecord(const BulletinRecord& record) {
    std::array<uint8_t, BulletinRecordSize> bytes{};
    bytes[bulletin::Active] = record.Active;
    PutWord(bytes, bulletin::PostedMonth, record.PostedMonth);
    PutWord(bytes, bulletin::PostedDay, record.PostedDay);
    PutWord(bytes, bulletin::PostedYear, record.PostedYear);
    bytes[bulletin::EndDelay] = record.EndDelay;
    // The cast keeps the bit pattern, so a negative tag survives: -1 is stored as FF FF and
    // decodes to -1 again.
    PutWord(bytes, bulletin::Tag, uint16_t(record.Tag));
    PutString(bytes, bulletin::Title, record.Title);
    // Line i starts at 266 + 75 * i; the last one, i = 199, fills 15191 to 15265, right up to
    // EveryLogon.
    for (size_t i = 0; i < BulletinLineCount; ++i)
        PutString(bytes, bulletin::Lines + i * bulletin::LineSize, record.Lines[i]);
    bytes[bulletin::EveryLogon] = record.EveryLogon;
    return bytes;
}

BulletinRecord DecodeBulletinRecord(std::span<const uint8_t, BulletinRecordSize> bytes) {
    BulletinRecord record;
    record.Active = bytes[bulletin::Active];
    record.PostedMonth = GetWord(bytes, bulletin::PostedMonth);
    record.PostedDay = GetWord(bytes, bulletin::PostedDay);
    record.PostedYear = GetWord(bytes, bulletin::PostedYear);
    record.EndDelay = bytes[bulletin::EndDelay];
    record.Tag = int16_t(GetWord(bytes, bulletin::Tag));
    GetString(bytes, bulletin::Title, record.Title);
    for (size_t i = 0; i < BulletinLineCount; ++i)
        GetString(bytes, bulletin::Lines + i * bulletin::LineSize, record.Lines[i]);
    record.EveryLogon = bytes[bulletin::EveryLogon];
    return record;
}

std::array<uint8_t, UserRecordSize> EncodeUserRecord(const UserRecord& record) {
    std::array<uint8_t, UserRecordSize> bytes{};
    PutString(bytes, user::Name, record.Name);
    for (size_t i = 0; i < SeenTagSlots; ++i)
        PutWord(bytes, user::SeenTags + 2 * i, uint16_t(record.SeenTags[i]));
    return bytes;
}

// The view points into the bytes passed in, so it must not outlive them or be used after they are
// overwritten.
std::string_view UserRecordName(std::span<const uint8_t, UserRecordSize> bytes) {
    // A string[255]'s length byte cannot be larger than its field, so it needs no clamp.
    return {reinterpret_cast<const char*>(bytes.data()) + user::Name + 1, bytes[user::Name]};
}

UserRecord DecodeUserRecord(std::span<const uint8_t, UserRecordSize> bytes) {
    UserRecord record;
    GetString(bytes, user::Name, record.Name);
    // Slot i lies at 256 + 2 * i; the last, i = 98, is at 452 and ends the record.
    for (size_t i = 0; i < SeenTagSlots; ++i)
        record.SeenTags[i] = int16_t(GetWord(bytes, user::SeenTags + 2 * i));
    return record;
}

std::array<uint8_t, ColorRecordSize> EncodeColorRecord(const ColorRecord& record) {
    std::array<uint8_t, ColorRecordSize> bytes{};
    // The index binds before the member access: entry i names the colour, and 2 * i is its offset,
    // so TextBackground, entry 6, goes to offset 12.
    for (size_t i = 0; i < std::size(ColorWords); ++i)
        PutWord(bytes, 2 * i, uint16_t(record.*ColorWords[i]));
    return bytes;
}

ColorRecord DecodeColorRecord(std::span<const uint8_t, ColorRecordSize> bytes) {
    ColorRecord record;
    for (size_t i = 0; i < std::size(ColorWords); ++i)
        record.*ColorWords[i] = int16_t(GetWord(bytes, 2 * i));
    return record;
}

std::array<uint8_t, QwkAreaRecordSize> EncodeQwkAreaRecord(const QwkAreaRecord& record) {
    std::array<uint8_t, QwkAreaRecordSize> bytes{};
    PutString(bytes, qwk_area::AreaName, record.AreaName);
    PutString(bytes, qwk_area::AreaFileName, record.AreaFileName);
    PutWord(bytes, qwk_area::QwkNumber, record.QwkNumber);
    return bytes;
}

QwkAreaRecord DecodeQwkAreaRecord(std::span<const uint8_t, QwkAreaRecordSize> bytes) {
    QwkAreaRecord record;
    GetString(bytes, qwk_area::AreaName, record.AreaName);
    GetString(bytes, qwk_area::AreaFileName, record.AreaFileName);
    record.QwkNumber = GetWord(bytes, qwk_area::QwkNumber);
    return record;
}

size_t BulletinTextLines(const BulletinRecord& record) {
    for (size_t i = 0; i < BulletinLineCount; ++i)
        if (record.Lines[i].Text() == "/s" || record.Lines[i].Text() == "/S") return i;
    return BulletinLineCount;
}

UserRecord NewUserRecord(std::string_view name) {
    UserRecord record;
    record.Name.SetText(name);
    // Slots start as 0, which is not the empty mark, so each has to be set to EmptySlot.
    record.SeenTags.fill(EmptySlot);
    return record;
}
