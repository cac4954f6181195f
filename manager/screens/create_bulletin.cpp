// "Create News Bulletin": a new bulletin written in Tessun from an empty text.
#include "manager/data/choose_slot.h"
#include "manager/data/exchange_file.h"
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/prompts/posting_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "platform/screen/console.h"

// Reserves a slot, fills the shared CurrentBulletin, then prompts for a title and settings before
// Tessun supplies the text. The slot is chosen first because the tag comes with it. The record is
// written only when the title is accepted and ReadExchangeFile returns false.
void CreateBulletin() {
    platform::ClrScr();
    NewBulletinFile bulletins;
    OpenNewBulletinFile(bulletins);
    const BulletinSlot slot = ChooseSlot(bulletins.existed, bulletins.file);
    CurrentBulletin.Tag = slot.tag;
    CurrentBulletin.Active = 1;
    CurrentBulletin.EndDelay = 0;

    platform::ClrScr();
    ScreenHeading("Create News Bulletin", 27);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    TakeTodaysDate();
    // CurrentBulletin is shared between screens and may still hold an earlier bulletin's title.
    CurrentBulletin.Title.SetText("");
    if (AskTitle()) {
        AskNewBulletinSettings();
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn();
        RunEditor("Temp.Txt");
        if (!ReadExchangeFile(false))
            WriteNewBulletin(bulletins, slot.position, CurrentBulletin);
    }
    // Runs on every path, including a refused title.
    FinishNewBulletinFile(bulletins);
}
