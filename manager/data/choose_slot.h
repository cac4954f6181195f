// Where a new bulletin goes and which tag it gets: the first deleted record's position (or the
// end of the file), and as tag that position plus the number of records already tagged with it.
// The tag rule looks no further, so once a purge or the tag editor has moved tags away from
// positions it can repeat the tag of a live bulletin.
#pragma once

#include "platform/dos/typed_file.h"

#include <cstdint>
#include <span>

struct BulletinSlot {
    int64_t position = 0;
    int16_t tag = 0;
    bool operator==(const BulletinSlot&) const = default;
};

// The two fields of a record that the choice looks at.
struct SlotFacts {
    uint8_t active = 1;
    int16_t tag = 0;
};

// The choice over the records of KIVOTA.DAT in file order.
BulletinSlot ChooseSlotAmong(std::span<const SlotFacts> records);
// The choice for an open KIVOTA.DAT; a file that did not exist before the screen created it
// gives position 0 and tag 0.
BulletinSlot ChooseSlot(bool file_existed, const platform::TypedFile& bulletins);
