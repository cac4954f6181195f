// "Delete News Bulletin" (menu key 8): a live bulletin is marked deleted (Active 0, Tag 100) and
// keeps its position and its text, so it can be undeleted until a purge removes it. The callers'
// seen slots are emptied where they hold the bulletin's position, not its Tag: new and undeleted
// bulletins take their tag from a position, so a bulletin whose tag the tag editor has changed
// leaves the slots with that tag as they are. Nothing is changed when another program changed
// KIVOTA.DAT or the bulletin while the question was asked.
#include "manager/data/bulletin_changes.h"
#include "manager/data/held_bulletin.h"
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/changed_meanwhile_notice.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "common/change_journal.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

void DeleteBulletinAt(platform::TypedFile& bulletins, int64_t position) {
    BulletinRecord record = ReadBulletin(bulletins, position);
    record.Active = 0;
    record.Tag = EmptySlot;
    ChangeMarksAndRecord(bulletins, {.old_tag = int16_t(position),
                                     .new_tag = EmptySlot,
                                     .position = position,
                                     .record = record});
}

void DeleteBulletin() {
    if (!OpenBulletinScreen("Delete News Bulletin", 28)) return;
    const bool chosen = ChooseBulletin(PickerMode::ListActive);
    platform::ConsoleWriteLn();
    if (!chosen || Session().CurrentBulletin.Active != 1) return;
    const int64_t position = *Session().ChosenNumber;
    // The question takes any key: only Y or y deletes.
    if (!AskYesNoAnyKey("Are Your Sure?")) return;
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteColored(Blink + White, "Deleting Bulletin And Updating Records...");
    HeldBulletin held;
    if (!HoldChosenBulletin(held, position) || !LockHeldBulletin(held)) {
        ShowChangedMeanwhile("");
        return;
    }
    DeleteBulletinAt(held.file.Records(), position);
    held.file.Close();
}
