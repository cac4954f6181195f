// "Edit Bulletin Tag" (menu key 3): a live bulletin gets a new tag, one that no live bulletin
// carries (its own present tag included) and not 100, the empty-slot mark, which would count as
// read by every caller with an empty slot; the callers' seen slots follow: the slots that
// held the old tag get the new one, so the callers who had read the bulletin keep it as read,
// or the empty mark, so that they are shown it again.
//
// A bulletin can still carry the tag 100 from an older file: its readers' slots
// cannot be told from the empty slots of everyone. Such a change leaves every caller record as
// it is; replacing the 100s would fill every empty slot of every caller with the new tag, after
// which those callers could record no other bulletin. The new tag is then in nobody's slots, so
// every caller is shown the bulletin once more, whichever way the re-view question went.
#include "manager/data/bulletin_changes.h"
#include "manager/data/held_bulletin.h"
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/changed_meanwhile_notice.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/key_wait.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "common/change_journal.h"
#include "platform/dos/record_pass.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

std::optional<int> AskNewTag() {
    WriteColored(LightGray, "Enter New Tag?");
    WriteColored(DarkGray, " [");
    WriteColored(White, "Quit");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
    platform::TextColor(White);
    ReadNumber(3);
    return Session().ChosenNumber;
}

void RefuseDuplicate() {
    platform::Sound(1000, 50);
    platform::ConsoleWriteLn();
    WriteColored(LightRed, "That Tag Is Already In Use.");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    EnterPause();
}

// The notice of the callers' records being changed, where a change moves their marks.
void ShowUpdatingCallers(int16_t old_tag) {
    if (!FileExists(UserFileName) || old_tag == EmptySlot) return;
    platform::ConsoleWriteLn();
    WriteColored(Blink + White, "Updating User Records");
}

// The duplicate check is made on the file as chosen and again under the lock after the
// questions: another program may have given the tag to a bulletin meanwhile.
void ChangeTag(int64_t position, int16_t new_tag) {
    platform::ConsoleWriteLn();
    WriteColored(Blink + White, "Checking For Duplicate Tags");
    HeldBulletin held;
    if (!HoldChosenBulletin(held, position)) {
        ShowChangedMeanwhile("");
        return;
    }
    if (new_tag == EmptySlot || LiveBulletinCarries(held.file.Records(), new_tag)) {
        RefuseDuplicate();
        return;
    }
    platform::GotoXY(1, platform::WhereY());
    platform::ClrEol();
    const int16_t old_tag = Session().CurrentBulletin.Tag;
    Session().CurrentBulletin.Tag = new_tag;
    const bool review = AskYesNo("Make Users Re-View This Bulletin?", false);
    if (!AskYesNo("Are Your Sure?", false)) return;
    if (!LockHeldBulletin(held)) {
        ShowChangedMeanwhile("");
        return;
    }
    if (LiveBulletinCarries(held.file.Records(), new_tag)) {
        RefuseDuplicate();
        return;
    }
    RetagBulletinAt(held.file.Records(), position, old_tag, Session().CurrentBulletin, review);
    held.file.Close();
}

}  // namespace

bool LiveBulletinCarries(const platform::TypedFile& bulletins, int16_t tag) {
    return platform::FindRecord(bulletins,
                                [&](int64_t, std::span<const uint8_t> bytes) {
                                    const BulletinRecord record =
                                        DecodeBulletinRecord(bytes.first<BulletinRecordSize>());
                                    return record.Active == 1 && record.Tag == tag;
                                })
        .has_value();
}

void RetagBulletinAt(platform::TypedFile& bulletins, int64_t position, int16_t old_tag,
                     const BulletinRecord& retagged, bool review) {
    ShowUpdatingCallers(old_tag);
    ChangeMarksAndRecord(bulletins, {.old_tag = old_tag,
                                     .new_tag = review ? EmptySlot : retagged.Tag,
                                     .moves_marks = old_tag != EmptySlot,
                                     .position = position,
                                     .record = retagged});
}

void EditBulletinTag() {
    if (FileExists(BulletinFileName)) {
        platform::ClrScr();
        ScreenHeading("Edit Bulletin Tag", 29);
        const bool chosen = ChooseBulletin(PickerMode::ListActive);
        platform::ConsoleWriteLn();
        if (chosen && Session().CurrentBulletin.Active == 1) {
            const int64_t position = *Session().ChosenNumber;
            if (const std::optional<int> new_tag = AskNewTag())
                ChangeTag(position, int16_t(*new_tag));
        }
    }
    if (!FileExists(BulletinFileName)) ShowMissingFile(BulletinFileName, 500, 500);
}
