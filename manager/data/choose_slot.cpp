// Where a new bulletin goes and which tag it gets; see choose_slot.h.
#include "manager/data/choose_slot.h"

#include "common/records.h"
#include "platform/dos/record_pass.h"

#include <algorithm>

BulletinSlot ChooseSlotAmong(std::span<const SlotFacts> records) {
    const auto first_deleted = std::find_if(records.begin(), records.end(),
                                            [](const SlotFacts& r) { return r.active != 1; });
    BulletinSlot slot;
    slot.position = first_deleted - records.begin();
    const auto same_tag = std::count_if(records.begin(), records.end(),
                                        [&](const SlotFacts& r) { return r.tag == slot.position; });
    slot.tag = FreeTagFrom(records, int16_t(slot.position + same_tag));
    return slot;
}

int16_t FreeTagFrom(std::span<const SlotFacts> records, int16_t first) {
    const auto carried = [&](int16_t tag) {
        return std::ranges::any_of(
            records, [tag](const SlotFacts& r) { return r.active == 1 && r.tag == tag; });
    };
    int16_t tag = first;
    while (tag == EmptySlot || carried(tag))
        ++tag;
    return tag;
}

std::vector<SlotFacts> ReadSlotFacts(const platform::TypedFile& bulletins) {
    std::vector<SlotFacts> records;
    platform::ForEachRecord(bulletins, [&](int64_t, std::span<const uint8_t> bytes) {
        const BulletinRecord record = DecodeBulletinRecord(bytes.first<BulletinRecordSize>());
        records.push_back({record.Active, record.Tag});
    });
    return records;
}
