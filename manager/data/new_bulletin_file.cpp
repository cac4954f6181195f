// KIVOTA.DAT as Create and Import hold it; see new_bulletin_file.h.
#include "manager/data/new_bulletin_file.h"

#include "manager/data/exchange_file.h"
#include "manager/data/record_io.h"

#include "common/data_files.h"
#include "platform/dos/command_interpreter.h"

// Decides at closing time whether KIVOTA.DAT should stay, from two flags: existed, taken before
// Open because opening may create the file, and written, set by WriteNewBulletin. Records must go
// through WriteNewBulletin; one written straight to the file would leave written false, and a
// newly created file would be deleted with it.
void OpenNewBulletinFile(NewBulletinFile& bulletins) {
    bulletins.existed = FileExists(BulletinFileName);
    bulletins.written = false;
    bulletins.file.Open(BulletinFileName, BulletinRecordSize,
                        bulletins.existed ? platform::TypedFile::Mode::ReadWrite
                                          : platform::TypedFile::Mode::OpenOrCreate);
}

void WriteNewBulletin(NewBulletinFile& bulletins, int64_t position, const BulletinRecord& record) {
    WriteBulletin(bulletins.file, position, record);
    bulletins.written = true;
}

void CloseNewBulletinFile(NewBulletinFile& bulletins) {
    bulletins.file.Close();
    if (!bulletins.existed && !bulletins.written)
        platform::DeleteFile(BulletinFileName);
}

void FinishNewBulletinFile(NewBulletinFile& bulletins) {
    CloseNewBulletinFile(bulletins);
    RemoveExchangeFile();
}
