// The journal of a change to the marks and a record; see change_journal.h. The journal holds
// the two tags, whether the marks move, the position (little-endian) and the record's bytes.
#include "common/change_journal.h"

#include "common/data_files.h"
#include "common/every_caller.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/text_file.h"

#include <array>
#include <vector>

namespace {

constexpr size_t HeaderSize = 2 + 2 + 1 + 8;

std::vector<uint8_t> Encode(const MarksAndRecordChange& change) {
    std::vector<uint8_t> bytes;
    const auto put = [&](uint64_t value, size_t size) {
        for (size_t i = 0; i < size; ++i)
            bytes.push_back(uint8_t(value >> (8 * i)));
    };
    put(uint16_t(change.old_tag), 2);
    put(uint16_t(change.new_tag), 2);
    put(change.moves_marks ? 1 : 0, 1);
    put(uint64_t(change.position), 8);
    const std::array<uint8_t, BulletinRecordSize> record = EncodeBulletinRecord(change.record);
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

bool Decode(const std::vector<uint8_t>& bytes, MarksAndRecordChange& change) {
    if (bytes.size() != HeaderSize + BulletinRecordSize) return false;
    const auto get = [&](size_t at, size_t size) {
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value |= uint64_t(bytes[at + i]) << (8 * i);
        return value;
    };
    change.old_tag = int16_t(uint16_t(get(0, 2)));
    change.new_tag = int16_t(uint16_t(get(2, 2)));
    change.moves_marks = get(4, 1) == 1;
    change.position = int64_t(get(5, 8));
    change.record = DecodeBulletinRecord(std::span<const uint8_t, BulletinRecordSize>(
        bytes.data() + HeaderSize, BulletinRecordSize));
    return true;
}

void CarryOut(platform::TypedFile& bulletins, const MarksAndRecordChange& change) {
    if (change.moves_marks && FileExists(UserFileName))
        ReplaceSeenTag(change.old_tag, change.new_tag);
    if (change.position >= 0 && change.position < bulletins.Count()) {
        bulletins.Write(change.position, EncodeBulletinRecord(change.record));
        bulletins.Flush();
    }
    platform::DeleteFile(ChangeJournalFileName);
}

}  // namespace

void ChangeMarksAndRecord(platform::TypedFile& bulletins, const MarksAndRecordChange& change) {
    platform::ReplacementFile journal(ChangeJournalFileName);
    journal.Write(Encode(change));
    journal.Commit();
    CarryOut(bulletins, change);
}

void FinishInterruptedChange(platform::TypedFile& bulletins) {
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(ChangeJournalFileName, bytes)) return;
    MarksAndRecordChange change;
    if (Decode(bytes, change))
        CarryOut(bulletins, change);
    else
        platform::DeleteFile(ChangeJournalFileName);
}
