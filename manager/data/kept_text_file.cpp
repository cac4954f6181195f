// A refused text kept in a file of its own; see kept_text_file.h.
#include "manager/data/kept_text_file.h"

#include "manager/data/bulletin_text_file.h"

#include "common/data_files.h"
#include "platform/dos/dos_path.h"

#include <cstdio>

std::string KeepBulletinText(const BulletinRecord& bulletin) {
    char name[16];
    int number = 1;
    do
        std::snprintf(name, sizeof name, "KEPT%04d.TXT", number++);
    while (FileExists(name) && number <= 9999);
    WriteBulletinTextFile(bulletin, name);
    return platform::FullHostPath(name);
}
