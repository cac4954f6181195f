// The changes the screens make to KIVOTA.DAT and to the callers' seen marks, on a file their
// caller holds open for reading and writing: the screens open it for one change, MORVEK's
// script commands hold it locked, and both leave the same bytes.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <cstdint>

// Delete: the callers' slots holding the position are emptied, then the record is marked
// deleted (Active 0, Tag 100) and keeps its place and text.
void DeleteBulletinAt(platform::TypedFile& bulletins, int64_t position);
// Undelete: the record is live again with the position of the first record that is not live
// as its tag; the callers' records are not touched.
void UndeleteBulletinAt(platform::TypedFile& bulletins, int64_t position);
// True when a live bulletin carries the tag.
bool LiveBulletinCarries(const platform::TypedFile& bulletins, int16_t tag);
// A tag change: the callers' slots that held old_tag get the new one, or the empty mark when
// they must re-view the bulletin (none change when old_tag is the empty mark itself); then the
// record, already carrying its new tag, is written.
void RetagBulletinAt(platform::TypedFile& bulletins, int64_t position, int16_t old_tag,
                     const BulletinRecord& retagged, bool review);
