// A chosen bulletin held for its change; see held_bulletin.h.
#include "manager/data/held_bulletin.h"

#include "manager/data/working_state.h"

bool HoldChosenBulletin(HeldBulletin& held, int64_t position) {
    held.position = position;
    held.as_chosen = EncodeBulletinRecord(Session().CurrentBulletin);
    const bool locked =
        held.file.IsOpen() ? held.file.LockAgainToChange() : held.file.OpenToChange(false);
    if (!locked) return false;
    const bool same = held.file.StillHolds(position, held.as_chosen);
    held.file.Unlock();
    if (!same) held.file.Close();
    return same;
}

bool LockHeldBulletin(HeldBulletin& held) {
    if (held.file.LockAgainToChange() && held.file.StillHolds(held.position, held.as_chosen))
        return true;
    held.file.Close();
    return false;
}
