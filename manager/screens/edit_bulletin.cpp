// "Edit News Bulletin": a live bulletin's title, settings and text reworked in Tessun. The text
// goes to the editor through AAA.TXT, removed once Tessun's answer has been read back, so no
// copy of the text is left in the board directory. The bulletin keeps its position and its tag;
// it counts as posted today. The questions offer the bulletin's own settings as their
// defaults. KIVOTA.DAT is not locked while the sysop answers and edits; the text is stored only
// if the file and the bulletin are still as they were chosen, and kept in a file of its own
// otherwise.
#include "manager/data/bulletin_text_file.h"
#include "manager/data/exchange_file.h"
#include "manager/data/held_bulletin.h"
#include "manager/data/kept_text_file.h"
#include "manager/data/record_io.h"
#include "manager/data/working_state.h"
#include "manager/prompts/changed_meanwhile_notice.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/posting_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "common/every_caller.h"
#include "platform/dos/command_interpreter.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

constexpr std::string_view ScratchFileName = "AAA.TXT";

bool ChooseLiveBulletin() {
    const bool chosen = ChooseBulletin(PickerMode::ListActive);
    platform::ConsoleWriteLn();
    return chosen && Session().CurrentBulletin.Active == 1;
}

void AskEditSettings() {
    Session().CurrentBulletin.EndDelay =
        AskYesNo("End With 5 Second Delay?", Session().CurrentBulletin.EndDelay == 1) ? 1 : 0;
    Session().CurrentBulletin.EveryLogon =
        AskYesNo("Display Only Once To Each Caller?", Session().CurrentBulletin.EveryLogon != 1)
            ? 0
            : 1;
    if (AskYesNo("Make Everyone Re-View This Edited Version?", false) && FileExists(UserFileName)) {
        platform::GotoXY(1, 6);
        WriteColored(Blink + White, "Resetting User Tags;  Please Wait...");
        ReplaceSeenTag(Session().CurrentBulletin.Tag, EmptySlot);
    }
}

void EditChosenBulletin(HeldBulletin& held) {
    if (!HoldChosenBulletin(held, *Session().ChosenNumber)) {
        ShowChangedMeanwhile("");
        return;
    }
    platform::ClrScr();
    TakeTodaysDate();
    if (!AskTitle()) return;
    AskEditSettings();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteBulletinTextFile(Session().CurrentBulletin, ScratchFileName);
    RunEditor(ScratchFileName);
    const bool abandoned = ReadExchangeFile(true);
    platform::DeleteFile(ScratchFileName);
    if (abandoned) return;
    if (!LockHeldBulletin(held)) {
        ShowChangedMeanwhile(KeepBulletinText(Session().CurrentBulletin));
        return;
    }
    WriteBulletin(held.file.Records(), held.position, Session().CurrentBulletin);
    held.file.Close();
}

}  // namespace

void EditBulletin() {
    if (FileExists(BulletinFileName)) {
        platform::ClrScr();
        // Opened first, as the screen always has: a board this run may not write stops here.
        HeldBulletin held;
        if (held.file.OpenToChange(false)) {
            held.file.Unlock();
            platform::ClrScr();
            ScreenHeading("Edit News Bulletin", 29);
            if (ChooseLiveBulletin()) EditChosenBulletin(held);
        }
    }
    if (!FileExists(BulletinFileName)) ShowMissingFile(BulletinFileName, 500, 500);
    RemoveExchangeFile();
}
