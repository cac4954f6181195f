// A new bulletin stored in KIVOTA.DAT, as Create, Import and the script command --add store
// one. The slot is chosen only when the record is written, under the exclusive lock: another
// program that added a bulletin or purged the file while the sysop was in Tessun has its change
// kept, and the new bulletin goes where the file as it is now has room, with a tag that no live
// bulletin there carries. A missing KIVOTA.DAT is created then, so that a screen left without a
// bulletin leaves no file behind.
#pragma once

#include "common/records.h"

#include <cstdint>
#include <optional>

// Stops, as opening KIVOTA.DAT for writing stops, when this run could not store a new bulletin
// (a file or directory it may not write): asked before the sysop writes the text, not after.
void CheckNewBulletinCanBeStored();
// The bulletin takes the chosen tag, or given_tag; the position where the record went, or none,
// with nothing written, when a live bulletin already carries given_tag.
std::optional<int64_t> StoreNewBulletin(BulletinRecord& bulletin, std::optional<int16_t> given_tag);
