// The purge of deleted bulletins. The live bulletins are written in full to KIVOTA.DOT, made
// durable, and then renamed over KIVOTA.DAT: the rename replaces the file in one step, so a
// purge stopped at any moment leaves either the old KIVOTA.DAT or the purged one, never a
// half-written file and never neither. This has the same result on disk as deleting
// KIVOTA.DAT, copying KIVOTA.DOT to it and deleting KIVOTA.DOT. KIVOTA.DAT is held under the
// exclusive lock from the first read to the rename, so no other program changes the old file
// after it has been read: a bulletin added meanwhile would be lost with it. A purge that stops
// before the rename (a full disk) removes KIVOTA.DOT, which would otherwise keep the space.
#include "manager/data/record_io.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/start_up.h"

#include "common/board_file.h"
#include "common/data_files.h"
#include "platform/dos/command_interpreter.h"
#include "platform/dos/file_beside.h"
#include "platform/dos/typed_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/exit_chain.h"

using namespace platform::pc_color;

namespace {

bool SysopConfirms() {
    platform::ClrScr();
    WriteColored(LightRed, "You Have Just Told Morvek To Purge Your Bulletin Records.  By Doing");
    platform::ConsoleWriteLn();
    WriteColored(LightRed, "So, This Means You Won't Be Able To Re-Store Delleted Bulletins.");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    if (!AskYesNo("Are Your Sure?", false)) return false;
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    return true;
}

void WritePurgedFile(const platform::TypedFile& bulletins) {
    platform::TypedFile kept(PurgeWorkFileName, BulletinRecordSize,
                             platform::TypedFile::Mode::Create);
    const platform::RemovedAtStop work_file(PurgeWorkFileName);
    WriteColored(Blink + White, "Purging Bulletin Records...");
    int64_t kept_count = 0;
    for (int64_t position = 0; position < bulletins.Count(); ++position) {
        const BulletinRecord record = ReadBulletin(bulletins, position);
        if (record.Active == 1) WriteBulletin(kept, kept_count++, PurgedCopy(record));
    }
    kept.Flush();
    kept.Close();
}

// Both files are complete at this point; the sysop is told which one holds what.
[[noreturn]] void ReportFailedReplacement() {
    platform::ClrScr();
    WriteColored(LightRed,
                 "The Purge Could Not Be Finished: KIVOTA.DOT Could Not Replace KIVOTA.DAT.");
    platform::ConsoleWriteLn();
    WriteColored(LightGray,
                 "KIVOTA.DAT Still Holds All Your Bulletins; KIVOTA.DOT Holds The Purged Set.");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
    platform::TextColor(LightGray);
    platform::ConsoleWriteLn();
    platform::Halt(1);
}

}  // namespace

BulletinRecord PurgedCopy(const BulletinRecord& record) {
    BulletinRecord copy = record;
    copy.Lines.back().SetText("/S");
    return copy;
}

bool PurgeDeletedBulletins(const platform::TypedFile& bulletins) {
    WritePurgedFile(bulletins);
    return platform::RenameFile(PurgeWorkFileName, BulletinFileName);
}

void PurgeBulletins(bool ask_first) {
    if (!FileExists(BulletinFileName)) return;
    platform::ClrScr();
    if (ask_first && !SysopConfirms()) return;
    BoardFile bulletins(BulletinFileName, BulletinRecordSize);
    if (!bulletins.OpenToChange(false)) return;  // deleted meanwhile
    const bool replaced = PurgeDeletedBulletins(bulletins.Records());
    bulletins.Close();
    if (!replaced) ReportFailedReplacement();
    platform::ClrScr();
    platform::TextColor(LightGray);
}
