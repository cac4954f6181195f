// The steps that Create, Import and Edit share; see posting_prompt.h.
#include "manager/prompts/posting_prompt.h"

#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"

#include "common/posting_date.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/clock.h"

using namespace platform::pc_color;

namespace {

// Fills CurrentBulletin step by step: date, title, then display settings. AskTitle shows the date
// already in the record, so a new posting needs TakeTodaysDate before it.
constexpr size_t MaxTitleLength = 50;

}  // namespace

void TakeTodaysDate() {
    const platform::Date today = platform::TheClock().Today();
    Session().CurrentBulletin.PostedMonth = uint16_t(today.month);
    Session().CurrentBulletin.PostedDay = uint16_t(today.day);
    Session().CurrentBulletin.PostedYear = uint16_t(today.year - 1900);
}

bool AskTitle() {
    WriteColored(LightGray, "Posting:");
    WriteColored(DarkGray, " [");
    WriteColored(Yellow, PostingDateText(Session().CurrentBulletin));
    WriteColored(DarkGray, "]");
    WriteColored(DarkGray, " [");
    WriteColored(Yellow, "Title");
    WriteColored(DarkGray, "]");
    WriteColored(LightGray, ": ");
    platform::TextColor(White);
    std::string title(Session().CurrentBulletin.Title.Text());
    EditField(title, MaxTitleLength);
    platform::ConsoleWriteLn();
    if (title.empty()) return false;
    Session().CurrentBulletin.Title.SetText(title);
    return true;
}

void AskNewBulletinSettings() {
    Session().CurrentBulletin.EndDelay = AskYesNo("End With 5 Second Delay?", false) ? 1 : 0;
    Session().CurrentBulletin.EveryLogon = AskYesNo("Display Once To Each Caller?", true) ? 0 : 1;
}
