/*
 * Reads the bulletin file from record 0 and takes each due record through logging, display and tag
 * recording, in that order. The tags gather in the caller's record in memory; main writes them
 * back after the walk.
 */
#include "door/bulletin_walk.h"

#include "common/data_files.h"
#include "door/bulletin_page.h"
#include "door/door_header.h"
#include "door/seen_tags.h"
#include "doorrt/supervision/call_log.h"
#include "platform/dos/typed_file.h"

#include <array>

void WalkBulletins(UserRecord& caller, const ColorRecord& colors) {
    platform::TypedFile bulletin_file(BulletinFileName, BulletinRecordSize,
                                      platform::TypedFile::Mode::Read);
    // Held back until something is due, so a caller with nothing to read gets no header and no
    // wait.
    bool header_pending = true;
    std::array<uint8_t, BulletinRecordSize> bytes;
    const int64_t record_count = bulletin_file.Count();
    for (int64_t number = 0; number < record_count; ++number) {
        bulletin_file.Read(number, bytes);
        const BulletinRecord bulletin = DecodeBulletinRecord(bytes);
        if (!BulletinDue(bulletin, caller))
            continue;
        if (header_pending) {
            ShowDoorHeader();
            header_pending = false;
        }
        LogBulletinShown(number, bulletin.Title.Text());
        ShowBulletinUntilAcknowledged(bulletin, colors);
        RecordTag(caller, bulletin.Tag);
    }
}
