// KIVOTA.DAT as Create and Import hold it: opened, or created empty when it is missing (keeping
// what another program created meanwhile), and
// deleted again at the end when the screen created it and wrote no record into it, so that no
// data file without records is left behind. TEMP.TXT goes at the end as well.
#pragma once

#include "common/records.h"
#include "platform/dos/typed_file.h"

#include <cstdint>

struct NewBulletinFile {
    platform::TypedFile file;
    bool existed = false;
    bool written = false;
};

void OpenNewBulletinFile(NewBulletinFile& bulletins);
void WriteNewBulletin(NewBulletinFile& bulletins, int64_t position, const BulletinRecord& record);
// Closes the file, and deletes it when this run created it and wrote nothing into it.
void CloseNewBulletinFile(NewBulletinFile& bulletins);
// CloseNewBulletinFile, then TEMP.TXT goes.
void FinishNewBulletinFile(NewBulletinFile& bulletins);
