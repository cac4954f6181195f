// "Create News Bulletin": a new bulletin written in Tessun from an empty text. Its place and
// tag are chosen when it is stored (StoreNewBulletin).
#include "manager/data/exchange_file.h"
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/prompts/posting_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "platform/screen/console.h"

void CreateBulletin() {
    platform::ClrScr();
    CheckNewBulletinCanBeStored();
    Session().CurrentBulletin.Active = 1;
    Session().CurrentBulletin.EndDelay = 0;

    platform::ClrScr();
    ScreenHeading("Create News Bulletin", 27);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    TakeTodaysDate();
    Session().CurrentBulletin.Title.SetText("");
    if (AskTitle()) {
        AskNewBulletinSettings();
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn();
        RunEditor("Temp.Txt");
        if (!ReadExchangeFile(false)) StoreNewBulletin(Session().CurrentBulletin, std::nullopt);
    }
    RemoveExchangeFile();
}
