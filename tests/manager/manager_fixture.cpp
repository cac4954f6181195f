// In-process MORVEK tests; see manager_fixture.h.
#include "manager_fixture.h"

#include "common/data_files.h"

#include <array>

ManagerTest::ManagerTest() {
    platform::StartHeadlessConsole();
    platform::ThrowOnHalt(true);
    m_previous_clock = platform::UseClock(
        std::make_unique<platform::VirtualClock>(platform::Date{2026, 12, 22}));
}

ManagerTest::~ManagerTest() {
    platform::UseClock(std::move(m_previous_clock));
    platform::ThrowOnHalt(false);
}

BulletinRecord Bulletin(uint8_t active, int16_t tag, std::string_view title,
                        const std::vector<std::string>& lines) {
    BulletinRecord record;
    record.Active = active;
    record.Tag = tag;
    record.Title.SetText(title);
    for (size_t i = 0; i < lines.size(); ++i)
        record.Lines[i].SetText(lines[i]);
    if (lines.size() < BulletinLineCount)
        record.Lines[lines.size()].SetText("/s");
    return record;
}

std::string BulletinFilePath() { return "KIVOTA.DAT"; }

void WriteBulletinFile(const std::vector<BulletinRecord>& bulletins) {
    std::string bytes;
    for (const BulletinRecord& record : bulletins) {
        const auto encoded = EncodeBulletinRecord(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    WriteFileBytes(BulletinFilePath(), bytes);
}

std::vector<BulletinRecord> ReadBulletinFile() {
    const std::string bytes = ReadFileBytes(BulletinFilePath());
    std::vector<BulletinRecord> bulletins;
    for (size_t offset = 0; offset + BulletinRecordSize <= bytes.size(); offset += BulletinRecordSize) {
        std::array<uint8_t, BulletinRecordSize> record;
        std::copy_n(bytes.begin() + long(offset), BulletinRecordSize, record.begin());
        bulletins.push_back(DecodeBulletinRecord(record));
    }
    return bulletins;
}

std::string ScreenText(int column, int row, size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += char(platform::Screen().At(row - 1, column - 1 + int(i)).code);
    return text;
}

uint8_t AttributeAt(int column, int row) { return platform::Screen().At(row - 1, column - 1).attribute; }

void ExpectCells(int column, int row, std::string_view text, uint8_t attribute) {
    EXPECT_EQ(ScreenText(column, row, text.size()), text) << "at column " << column << ", row " << row;
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(int(AttributeAt(column + int(i), row)), int(attribute))
            << "at column " << column + int(i) << ", row " << row;
}

void QueueExtendedKey(uint8_t scan) {
    const platform::BiosKey key{0, scan};
    platform::QueueKeys(std::span(&key, 1));
}
