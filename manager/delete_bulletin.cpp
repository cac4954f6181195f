// "Delete News Bulletin" (menu key 8): a live bulletin is marked deleted (Active 0, Tag 100) and
// keeps its position and its text, so it can be undeleted until a purge removes it. The callers'
// seen slots are emptied where they hold the bulletin's position, not its Tag: new and undeleted
// bulletins take their tag from a position, so a bulletin whose tag the tag editor has changed
// leaves the slots with that tag as they are.
#include "manager/bulletin_changes.h"
#include "manager/choose_bulletin.h"
#include "manager/colored_text.h"
#include "manager/prompts.h"
#include "manager/record_io.h"
#include "manager/screens.h"
#include "manager/seen_tags.h"
#include "manager/working_state.h"

#include "common/data_files.h"
#include "platform/console.h"
#include "platform/pc_colors.h"
#include "platform/typed_file.h"

using namespace platform::pc_color;

void DeleteBulletinAt(platform::TypedFile& bulletins, int64_t position) {
    if (FileExists(UserFileName))
        ReplaceSeenTag(int16_t(position), EmptySlot);
    BulletinRecord record = ReadBulletin(bulletins, position);
    record.Active = 0;
    record.Tag = EmptySlot;
    WriteBulletin(bulletins, position, record);
}

void DeleteBulletin() {
    if (!OpenBulletinScreen("Delete News Bulletin", 28))
        return;
    const bool chosen = ChooseBulletin(PickerMode::ListActive);
    platform::ConsoleWriteLn();
    if (!chosen || CurrentBulletin.Active != 1)
        return;
    const int64_t position = *ChosenNumber;
    // The question takes any key: only Y or y deletes.
    if (!AskYesNoAnyKey("Are Your Sure?"))
        return;
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteColored(Blink + White, "Deleting Bulletin And Updating Records...");
    platform::TypedFile bulletins(BulletinFileName, BulletinRecordSize, platform::TypedFile::Mode::ReadWrite);
    DeleteBulletinAt(bulletins, position);
    bulletins.Close();
}
