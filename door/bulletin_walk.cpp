#include "door/bulletin_walk.h"

#include "common/data_files.h"
#include "door/bulletin_page.h"
#include "door/door_header.h"
#include "door/seen_tags.h"
#include "doorrt/supervision/call_log.h"
#include "common/board_file.h"

#include <array>

void WalkBulletins(UserRecord& caller, const ColorRecord& colors) {
    // Each record is read under the shared lock, so that it is never half of another program's
    // write; the walk stays on the file it started with when a purge replaces it meanwhile, so
    // no bulletin is skipped or shown twice because its position moved.
    BoardFile bulletin_file(BulletinFileName, BulletinRecordSize);
    if (!bulletin_file.OpenToRead()) return;
    const int64_t record_count = bulletin_file.Records().Count();
    bulletin_file.Unlock();
    bool header_pending = true;
    std::array<uint8_t, BulletinRecordSize> bytes;
    for (int64_t number = 0; number < record_count; ++number) {
        bulletin_file.ReadUnderLock(number, bytes);
        const BulletinRecord bulletin = DecodeBulletinRecord(bytes);
        if (!BulletinDue(bulletin, caller)) continue;
        if (header_pending) {
            ShowDoorHeader();
            header_pending = false;
        }
        LogBulletinShown(number, bulletin.Title.Text());
        ShowBulletinUntilAcknowledged(bulletin, colors);
        RecordTag(caller, bulletin.Tag);
    }
}
