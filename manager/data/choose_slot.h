// Where a new bulletin goes and which tag it gets: the first deleted record's position (or the
// end of the file), and as tag that position plus the number of records already tagged with it,
// or, when a live bulletin carries that tag or it is 100 (the empty-slot mark, which every
// caller with a free slot counts as seen), the next tag after it that is neither. Once a purge
// or the tag editor has moved tags away from positions, the first rule alone could repeat a
// live bulletin's tag, and the callers who had read that one would never be shown the new one.
#pragma once

#include "platform/dos/typed_file.h"

#include <cstdint>
#include <span>
#include <vector>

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
// The first tag from first on that no live record carries and that is not the empty-slot mark.
int16_t FreeTagFrom(std::span<const SlotFacts> records, int16_t first);
// The facts of every whole record of an open KIVOTA.DAT, in file order.
std::vector<SlotFacts> ReadSlotFacts(const platform::TypedFile& bulletins);
