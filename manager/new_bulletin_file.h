// KIVOTA.DAT as Create and Import hold it: opened, or created empty when it is missing, and
// deleted again at the end when the screen created it and wrote no record into it, so that no
// data file without records is left behind. TEMP.TXT goes at the end as well.
#pragma once

#include "common/records.h"
#include "platform/typed_file.h"

#include <cstdint>

struct NewBulletinFile {
    platform::TypedFile file;
    bool existed = false;
    bool written = false;
};

void OpenNewBulletinFile(NewBulletinFile& bulletins);
void WriteNewBulletin(NewBulletinFile& bulletins, int64_t position, const BulletinRecord& record);
void FinishNewBulletinFile(NewBulletinFile& bulletins);
