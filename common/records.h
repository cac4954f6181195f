// The fixed-size records that KIVOTA and MORVEK share, byte for byte as they lie on disk:
// BulletinRecord (KIVOTA.DAT), UserRecord (KIVOTA.USR), ColorRecord (KIVOTA.CLR) and
// QwkAreaRecord (KIVQWK.DAT). Integers are little-endian. A string field of maximum length N
// is N + 1 bytes: a length byte, then N character bytes of which only the first length count;
// the bytes after them are kept exactly as read, so a record read and written back is
// unchanged byte for byte. A length byte larger than the field is clamped when read.
#pragma once

#include "platform/screen/pc_colors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

// A length-prefixed CP437 string of at most N characters, stored with its unused bytes.
template <size_t N>
class StringField {
public:
    static constexpr size_t MaxLength = N;
    static constexpr size_t Size = N + 1;

    std::string_view Text() const {
        return {reinterpret_cast<const char*>(m_bytes.data()) + 1, std::min<size_t>(m_bytes[0], N)};
    }
    // Stores text cut to N characters; bytes after it keep what they held.
    void SetText(std::string_view text) {
        const size_t length = std::min(text.size(), N);
        m_bytes[0] = uint8_t(length);
        for (size_t i = 0; i < length; ++i)
            m_bytes[1 + i] = uint8_t(text[i]);
    }
    const std::array<uint8_t, Size>& Bytes() const { return m_bytes; }
    std::array<uint8_t, Size>& Bytes() { return m_bytes; }

private:
    std::array<uint8_t, Size> m_bytes{};
};

// Into a field in place: a record's fields are decoded where they lie, not built apart and
// copied in.
template <size_t N>
void DecodeStringField(std::span<const uint8_t, N + 1> bytes, StringField<N>& field) {
    std::memcpy(field.Bytes().data(), bytes.data(), N + 1);  // a fixed size: copied inline
    if (field.Bytes()[0] > N) field.Bytes()[0] = uint8_t(N);
}

template <size_t N>
StringField<N> DecodeStringField(std::span<const uint8_t, N + 1> bytes) {
    StringField<N> field;
    DecodeStringField<N>(bytes, field);
    return field;
}

// The empty mark of a SeenTags slot, and the Tag of every deleted bulletin.
constexpr int16_t EmptySlot = 100;

constexpr size_t BulletinLineCount = 200;
constexpr size_t BulletinLineLength = 74;
constexpr size_t SeenTagSlots = 99;

struct BulletinRecord {
    uint8_t Active = 0;  // 1 live, 0 deleted
    uint16_t PostedMonth = 1;
    uint16_t PostedDay = 1;
    uint16_t PostedYear = 93;  // year - 1900
    uint8_t EndDelay = 0;      // 1: the "Read This" countdown
    int16_t Tag = 0;
    StringField<255> Title;
    std::array<StringField<BulletinLineLength>, BulletinLineCount> Lines;  // Lines[0] is line 1
    uint8_t EveryLogon = 0;  // 1: every logon, 0: once to each caller
};

struct UserRecord {
    StringField<255> Name;
    std::array<int16_t, SeenTagSlots> SeenTags{};  // SeenTags[0] is slot 1
};

struct ColorRecord {
    int16_t StatsDescription = platform::pc_color::LightGreen;
    int16_t Stats = platform::pc_color::White;
    int16_t Box = platform::pc_color::LightBlue;
    int16_t Shaded = platform::pc_color::Blue;
    int16_t TitleText = platform::pc_color::White;
    int16_t MainText = platform::pc_color::Yellow;
    int16_t TextBackground = platform::pc_color::Black;
    int16_t Delay = platform::pc_color::LightMagenta;
    bool operator==(const ColorRecord&) const = default;
};

struct QwkAreaRecord {
    StringField<40> AreaName;
    StringField<8> AreaFileName;
    uint16_t QwkNumber = 0;
};

constexpr size_t BulletinRecordSize = 15267;
constexpr size_t UserRecordSize = 454;
constexpr size_t ColorRecordSize = 16;
constexpr size_t QwkAreaRecordSize = 52;

std::array<uint8_t, BulletinRecordSize> EncodeBulletinRecord(const BulletinRecord& record);
BulletinRecord DecodeBulletinRecord(std::span<const uint8_t, BulletinRecordSize> bytes);
std::array<uint8_t, UserRecordSize> EncodeUserRecord(const UserRecord& record);
UserRecord DecodeUserRecord(std::span<const uint8_t, UserRecordSize> bytes);
// The Name of a caller record where it lies in the bytes, for a search that decodes nothing.
std::string_view UserRecordName(std::span<const uint8_t, UserRecordSize> bytes);
std::array<uint8_t, ColorRecordSize> EncodeColorRecord(const ColorRecord& record);
ColorRecord DecodeColorRecord(std::span<const uint8_t, ColorRecordSize> bytes);
std::array<uint8_t, QwkAreaRecordSize> EncodeQwkAreaRecord(const QwkAreaRecord& record);
QwkAreaRecord DecodeQwkAreaRecord(std::span<const uint8_t, QwkAreaRecordSize> bytes);

// The number of text lines of a bulletin: the lines before the first one that reads exactly
// "/s" or "/S", or all 200 when none does.
size_t BulletinTextLines(const BulletinRecord& record);
// A caller record with every slot empty.
UserRecord NewUserRecord(std::string_view name);
