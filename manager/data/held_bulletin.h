// The bulletin a screen has chosen, held from the choice to the change: KIVOTA.DAT stays open
// without a lock while the sysop answers the screen's questions or works in Tessun, and the
// change is written only when the file under the name is still the one read and the record
// still holds what it held when it was chosen. A purge, a script command or a backup put back
// meanwhile makes the change be refused instead of landing in a replaced file or over another
// bulletin.
#pragma once

#include "common/board_file.h"
#include "common/data_files.h"
#include "common/records.h"

#include <array>
#include <cstdint>

struct HeldBulletin {
    BoardFile file{BulletinFileName, BulletinRecordSize};
    int64_t position = 0;
    std::array<uint8_t, BulletinRecordSize> as_chosen{};
};

// Opens KIVOTA.DAT (a screen that opened it before the picker, with OpenToChange and Unlock,
// has it checked to be the same file still) and takes the record at position as the one
// chosen: true when it is still the bulletin that the picker read into CurrentBulletin. The
// file is left open, unlocked.
bool HoldChosenBulletin(HeldBulletin& held, int64_t position);
// After the wait: true with KIVOTA.DAT locked exclusively and the record unchanged, ready for
// the change; false (the file closed) when another program changed either meanwhile.
bool LockHeldBulletin(HeldBulletin& held);
