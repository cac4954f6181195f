#include "door/seen_tags.h"

#include <algorithm>

bool BulletinSeen(const BulletinRecord& bulletin, const UserRecord& caller) {
    if (bulletin.EveryLogon == 1) return false;
    return std::ranges::find(caller.SeenTags, bulletin.Tag) != caller.SeenTags.end();
}

bool BulletinDue(const BulletinRecord& bulletin, const UserRecord& caller) {
    return bulletin.Active == 1 && !BulletinSeen(bulletin, caller);
}

void RecordTag(UserRecord& caller, int16_t tag) {
    const auto slot = std::ranges::find_if(
        caller.SeenTags, [tag](int16_t held) { return held == EmptySlot || held == tag; });
    if (slot != caller.SeenTags.end()) *slot = tag;
}
