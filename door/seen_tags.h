// The rules that decide which bulletins a caller is shown, by the tags in the caller's 99
// SeenTags slots. A slot holding EmptySlot (100) is empty; a deleted bulletin carries tag 100
// too, and a live bulletin with tag 100 therefore counts as seen by anyone with an empty slot.
#pragma once

#include "common/records.h"

// The bulletin's tag is in one of the caller's slots; an every-logon bulletin is never seen.
bool BulletinSeen(const BulletinRecord& bulletin, const UserRecord& caller);
// Live and not seen.
bool BulletinDue(const BulletinRecord& bulletin, const UserRecord& caller);
// Stores the tag in the first slot that is empty or already holds it; with all 99 slots full of
// other tags nothing is stored and the caller keeps being shown the bulletin.
void RecordTag(UserRecord& caller, int16_t tag);
