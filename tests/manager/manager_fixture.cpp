// In-process MORVEK tests; see manager_fixture.h.
#include "manager_fixture.h"

#include "common/data_files.h"
#include "manager/data/working_state.h"
#include "support/halt_throws.h"
#include "support/scripted_keys.h"

#include <array>

ManagerTest::ManagerTest() {
    // A case that stopped in the middle of a screen (a key script used up) leaves the session as
    // that screen had it; the next case starts a session of its own.
    StartManagerSession();
    platform::StartHeadlessConsole();
    ThrowOnHalt(true);
    m_previous_clock =
        platform::UseClock(std::make_unique<platform::VirtualClock>(platform::Date{2026, 12, 22}));
}

// This body runs before the members are destroyed, so the clock and the halt behaviour are
// restored while the directory still exists.
ManagerTest::~ManagerTest() {
    platform::UseClock(std::move(m_previous_clock));
    ThrowOnHalt(false);
}

// The keys must be queued before the screen starts, since it reads them as it runs. The false
// result relies on ThrowOnHalt(true) from the fixture. Any ProgramHalted gives false, whatever
// stopped the screen, while other exceptions pass on to the test.
bool RunScreen(void (*screen)(), std::string_view keys) {
    QueueText(keys);
    try {
        screen();
        return true;
    } catch (const ProgramHalted&) {
        return false;
    }
}

BulletinRecord Bulletin(uint8_t active, int16_t tag, std::string_view title,
                        const std::vector<std::string>& lines) {
    BulletinRecord record;
    record.Active = active;
    record.Tag = tag;
    record.Title.SetText(title);
    for (size_t i = 0; i < lines.size(); ++i)
        record.Lines[i].SetText(lines[i]);
    if (lines.size() < BulletinLineCount) record.Lines[lines.size()].SetText("/s");
    return record;
}

// The name is relative, so it means the file in the current directory, which is the case's own.
std::string BulletinFilePath() { return "KIVOTA.DAT"; }

namespace {

// The encoder is a template argument, so one body serves bulletins and callers alike.
template <typename Record, size_t Size, auto Encode>
std::string EncodeAll(const std::vector<Record>& records) {
    std::string bytes;
    for (const Record& record : records) {
        const auto encoded = Encode(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// Whole records only: a trailing partial record is left out, as the programs count them.
template <typename Record, size_t Size, auto Decode>
std::vector<Record> DecodeAll(const std::string& bytes) {
    std::vector<Record> records;
    // With a Size of 100, 250 bytes give records at offsets 0 and 100; at 200 the end would be
    // 300, past the data, and the loop stops. Empty input gives an empty vector.
    for (size_t offset = 0; offset + Size <= bytes.size(); offset += Size) {
        std::array<uint8_t, Size> record;
        std::copy_n(bytes.begin() + long(offset), Size, record.begin());
        records.push_back(Decode(record));
    }
    return records;
}

}  // namespace

std::string EncodeBulletins(const std::vector<BulletinRecord>& bulletins) {
    return EncodeAll<BulletinRecord, BulletinRecordSize, EncodeBulletinRecord>(bulletins);
}

std::vector<BulletinRecord> DecodeBulletins(const std::string& bytes) {
    return DecodeAll<BulletinRecord, BulletinRecordSize, DecodeBulletinRecord>(bytes);
}

std::string EncodeUsers(const std::vector<UserRecord>& users) {
    return EncodeAll<UserRecord, UserRecordSize, EncodeUserRecord>(users);
}

std::vector<UserRecord> DecodeUsers(const std::string& bytes) {
    return DecodeAll<UserRecord, UserRecordSize, DecodeUserRecord>(bytes);
}

std::vector<std::string> TextOf(const BulletinRecord& record) {
    std::vector<std::string> lines;
    for (size_t line = 0; line < BulletinTextLines(record); ++line)
        lines.emplace_back(record.Lines[line].Text());
    return lines;
}

void WriteBulletinFile(const std::vector<BulletinRecord>& bulletins) {
    WriteFileBytes(BulletinFilePath(), EncodeBulletins(bulletins));
}

std::vector<BulletinRecord> ReadBulletinFile() {
    return DecodeBulletins(ReadFileBytes(BulletinFilePath()));
}

void WriteUserFile(const std::vector<UserRecord>& users) {
    WriteFileBytes("KIVOTA.USR", EncodeUsers(users));
}

std::vector<UserRecord> ReadUserFile() { return DecodeUsers(ReadFileBytes("KIVOTA.USR")); }

UserRecord UserWithSlots(std::string_view name, const std::vector<std::pair<int, int16_t>>& slots) {
    UserRecord caller = NewUserRecord(name);
    // Slots count from 1 and SeenTags from 0: the pair {3, 5} sets SeenTags[2] to 5. When a slot
    // is given twice, the later pair wins.
    for (const auto& [slot, value] : slots)
        caller.SeenTags[size_t(slot - 1)] = value;
    return caller;
}

// At takes the row first and counts from 0, so column 1, row 1 reads At(0, 0). The result holds
// one raw screen code per cell, not UTF-8.
std::string ScreenText(int column, int row, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += char(platform::Screen().At(row - 1, column - 1 + int(i)).code);
    return text;
}

std::string TrimmedRow(int row) {
    std::string text = ScreenText(1, row, platform::ScreenModel::Columns);
    // On a blank row the search returns npos, and adding 1 wraps it to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

uint8_t AttributeAt(int column, int row) {
    return platform::Screen().At(row - 1, column - 1).attribute;
}

int RowShowing(std::string_view text) {
    for (int row = 0; row < platform::Screen().Rows(); ++row)
        if (platform::Screen().RowText(row).find(text) != std::string_view::npos) return row + 1;
    return 0;
}

void ExpectCells(int column, int row, std::string_view text, uint8_t attribute) {
    EXPECT_EQ(ScreenText(column, row, text.size()), text)
        << "at column " << column << ", row " << row;
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(int(AttributeAt(column + int(i), row)), int(attribute))
            << "at column " << column + int(i) << ", row " << row;
}

void QueueExtendedKey(uint8_t scan) {
    const platform::BiosKey key{0, scan};
    QueueKeys(std::span(&key, 1));
}
