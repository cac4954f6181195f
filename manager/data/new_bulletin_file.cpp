// A new bulletin stored in KIVOTA.DAT; see new_bulletin_file.h.
#include "manager/data/new_bulletin_file.h"

#include "manager/data/choose_slot.h"
#include "manager/data/record_io.h"

#include "common/board_file.h"
#include "common/data_files.h"
#include "platform/dos/file_access.h"
#include "platform/dos/typed_file.h"

void CheckNewBulletinCanBeStored() {
    const bool exists = FileExists(BulletinFileName);
    if (exists || !platform::CanWrite(".")) {
        platform::TypedFile probe(BulletinFileName, BulletinRecordSize,
                                  exists ? platform::TypedFile::Mode::ReadWrite
                                         : platform::TypedFile::Mode::OpenOrCreate);
        probe.Close();
    }
}

std::optional<int64_t> StoreNewBulletin(BulletinRecord& bulletin,
                                        std::optional<int16_t> given_tag) {
    BoardFile bulletins(BulletinFileName, BulletinRecordSize);
    bulletins.OpenToChange(true);
    const std::vector<SlotFacts> records = ReadSlotFacts(bulletins.Records());
    const BulletinSlot slot = ChooseSlotAmong(records);
    if (given_tag && FreeTagFrom(records, *given_tag) != *given_tag) return std::nullopt;
    bulletin.Tag = given_tag.value_or(slot.tag);
    WriteBulletin(bulletins.Records(), slot.position, bulletin);
    bulletins.Close();
    return slot.position;
}
