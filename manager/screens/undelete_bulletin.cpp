// "Un-Delete News Bulletin" (menu key 9): a deleted bulletin is made live again with a fresh
// tag, the position of the first record that is not live. The chosen record is not live, so the
// tag is never greater than its position. Whether another live bulletin already carries that
// tag is not checked, and the callers' records are not touched.
#include "manager/data/bulletin_changes.h"
#include "manager/data/held_bulletin.h"
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/changed_meanwhile_notice.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "platform/screen/console.h"

namespace {

int16_t FirstPositionNotLive(const platform::TypedFile& bulletins) {
    int64_t position = 0;
    while (ReadBulletin(bulletins, position).Active == 1)
        ++position;
    return int16_t(position);
}

}  // namespace

void UndeleteBulletinAt(platform::TypedFile& bulletins, int64_t position) {
    const int16_t tag = FirstPositionNotLive(bulletins);
    BulletinRecord record = ReadBulletin(bulletins, position);
    record.Active = 1;
    record.Tag = tag;
    WriteBulletin(bulletins, position, record);
}

void UndeleteBulletin() {
    if (!OpenBulletinScreen("Un-Delete News Bulletin", 25)) return;
    const bool chosen = ChooseBulletin(PickerMode::ListDeleted);
    platform::ConsoleWriteLn();
    if (!chosen || Session().CurrentBulletin.Active != 0) return;
    platform::ConsoleWriteLn();
    if (!AskYesNo("Are Your Sure?", true)) return;
    HeldBulletin held;
    if (!HoldChosenBulletin(held, *Session().ChosenNumber) || !LockHeldBulletin(held)) {
        ShowChangedMeanwhile("");
        return;
    }
    UndeleteBulletinAt(held.file.Records(), *Session().ChosenNumber);
    held.file.Close();
}
