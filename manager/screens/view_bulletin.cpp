// "View News Bulletin" (menu key 5): one live bulletin laid out as the door shows it to callers,
// with its tag above the statistics, in the colours of KIVOTA.CLR but always on black. The text
// pauses before it would scroll away: ten rows stand above the first text row, so the first
// "<More>" comes after 13 text rows, when the 25-row screen is full, and then after every 23.
// At the closing prompt R (or r) shows the bulletin again, countdown included, as the door does
// for its callers; any other key returns to the menu.
#include "manager/data/working_state.h"
#include "manager/prompts/bulletin_page.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/bulletin_prompt.h"
#include "common/data_files.h"
#include "common/posting_date.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"

#include <string>

namespace {

constexpr int RowsAboveText = 10;
constexpr int RowsPerPause = 23;
constexpr int PromptRow = 25;
constexpr int CountdownSteps = 5;
constexpr int CountdownStepMs = 2000;

// A missing KIVOTA.CLR is created with the viewer's own set, not the door's.
ColorRecord LoadColors() { return LoadColorRecord(ViewerDefaultColors); }

void WriteStats(const ColorRecord& colors, const BulletinRecord& bulletin) {
    WriteStatsLine(colors, "   Tag: ", std::to_string(bulletin.Tag));
    if (bulletin.EveryLogon == 1)
        WriteStatsLine(colors, "  Read: ", "Every Logon");
    else if (bulletin.EveryLogon == 0)
        WriteStatsLine(colors, "  Read: ", "One Time Only");
    WriteStatsLine(colors, "Posted: ", PostingDateText(bulletin));
    platform::ConsoleWriteLn();
}

void WriteTitleBox(const ColorRecord& colors, std::string_view title) {
    WriteTitleBoxTop(colors, title.size());
    WriteBoxRowStart(colors, true);
    WriteColored(colors.Box, " ");
    WriteColored(colors.TitleText, title);
    WriteColored(colors.Box, " \xB3");
    platform::ConsoleWriteLn();
    WriteTitleBoxBottom(colors, title.size());
}

// The prompt stands on the bottom row, under the last text row; once a key is read it is
// erased and the next text row takes its place.
void PauseForMore(const ColorRecord& colors) {
    WriteColored(colors.Box, "<");
    WriteColored(colors.Delay, "\xFA");
    WriteColored(colors.MainText, " More ");
    WriteColored(colors.Delay, "\xFA");
    WriteColored(colors.Box, ">");
    platform::ReadBiosKey();
    platform::GotoXY(1, PromptRow);
    platform::ClrEol();
}

// The left edge of the first row is drawn before the end mark is looked at, so a bulletin with
// no text shows that edge with the bottom edge of the box on the same row.
void WriteText(const ColorRecord& colors, const BulletinRecord& bulletin) {
    WriteTextBoxTop(colors);
    WriteBoxRowStart(colors, true);
    WriteColored(colors.Box, " ");
    int rows_since_pause = RowsAboveText;
    const size_t text_lines = BulletinTextLines(bulletin);
    for (size_t line = 0; line < text_lines; ++line) {
        if (line > 0) {
            WriteBoxRowStart(colors, false);
            WriteColored(colors.Box, " ");
        }
        std::string text(bulletin.Lines[line].Text());
        text.resize(BulletinLineLength, ' ');
        WriteColored(colors.MainText, text);
        WriteColored(colors.Box, " \xB3");
        platform::ConsoleWriteLn();
        if (++rows_since_pause == RowsPerPause) {
            PauseForMore(colors);
            rows_since_pause = 0;
        }
    }
    WriteTextBoxBottom(colors);
}

void CountDown(const ColorRecord& colors) {
    platform::ConsoleWriteLn();
    WriteColored(colors.Delay, "Read This  ");
    for (int step = 1; step <= CountdownSteps; ++step) {
        platform::Delay(CountdownStepMs);
        platform::ConsoleWrite(std::to_string(step) + "...   ");
    }
}

void ShowBulletin(const ColorRecord& colors, const BulletinRecord& bulletin) {
    platform::ClrScr();
    WriteStats(colors, bulletin);
    WriteTitleBox(colors, bulletin.Title.Text());
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteText(colors, bulletin);
    if (bulletin.EndDelay == 1) CountDown(colors);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteBulletinPrompt(colors, WriteColored);
}

bool AsksForRedisplay() {
    const platform::BiosKey key = platform::ReadBiosKey();
    return key.character == 'R' || key.character == 'r';
}

}  // namespace

void ViewBulletin() {
    if (!OpenBulletinScreen("View News Bulletin", 28)) return;
    const ColorRecord colors = LoadColors();
    const bool chosen = ChooseBulletin(PickerMode::ListActive);
    platform::ConsoleWriteLn();
    if (!chosen || Session().CurrentBulletin.Active != 1) return;
    do
        ShowBulletin(colors, Session().CurrentBulletin);
    while (AsksForRedisplay());
}
