// Where a new bulletin goes and which tag it gets; see choose_slot.h.
#include "manager/data/choose_slot.h"

#include "manager/data/record_io.h"

#include <algorithm>
#include <vector>

BulletinSlot ChooseSlotAmong(std::span<const SlotFacts> records) {
    const auto first_deleted =
        std::find_if(records.begin(), records.end(), [](const SlotFacts& r) { return r.active != 1; });
    BulletinSlot slot;
    // With no deleted record the search ends at records.end(), so the position is the record count
    // and the bulletin is appended.
    slot.position = first_deleted - records.begin();
    // Deleted records are counted too. Live records tagged 0, 1 and 2 around a deleted one at
    // position 2 give one match, so the tag is 2 + 1 = 3.
    const auto same_tag = std::count_if(records.begin(), records.end(),
                                        [&](const SlotFacts& r) { return r.tag == slot.position; });
    slot.tag = int16_t(slot.position + same_tag);
    return slot;
}

BulletinSlot ChooseSlot(bool file_existed, const platform::TypedFile& bulletins) {
    if (!file_existed)
        return {};
    std::vector<SlotFacts> records;
    // File order matters: an index in the list is later used as the record position.
    for (int64_t position = 0; position < bulletins.Count(); ++position) {
        const BulletinRecord record = ReadBulletin(bulletins, position);
        records.push_back({record.Active, record.Tag});
    }
    return ChooseSlotAmong(records);
}
