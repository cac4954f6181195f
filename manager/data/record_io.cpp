// Whole records read and written by position; see record_io.h.
#include "manager/data/record_io.h"

#include <array>

// Moves bulletins and users between their decoded form and the typed file, one record at a time. A
// read fills a byte array of exactly one record and decodes it; a write encodes the whole record,
// so changing one field means reading the record first, as DeleteBulletinAt does.
BulletinRecord ReadBulletin(const platform::TypedFile& file, int64_t position) {
    std::array<uint8_t, BulletinRecordSize> bytes;
    file.Read(position, bytes);
    return DecodeBulletinRecord(bytes);
}

void WriteBulletin(platform::TypedFile& file, int64_t position, const BulletinRecord& record) {
    file.Write(position, EncodeBulletinRecord(record));
}

UserRecord ReadUser(const platform::TypedFile& file, int64_t position) {
    std::array<uint8_t, UserRecordSize> bytes;
    file.Read(position, bytes);
    return DecodeUserRecord(bytes);
}

void WriteUser(platform::TypedFile& file, int64_t position, const UserRecord& record) {
    file.Write(position, EncodeUserRecord(record));
}
