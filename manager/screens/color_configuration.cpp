// "Color Configuration" (menu key B): the eight colours of KIVOTA.CLR with which the door and
// the viewer draw bulletins. The colour editor steps one colour per key while a sample bulletin
// shows the current colours; the menu can reset them to the viewer's set. KIVOTA.CLR is written
// only by a confirmed reset and on leaving with Q, and is replaced whole (written aside, then
// renamed into place), so a door starting meanwhile reads the old colours or the new ones,
// never a half-written record.
#include "manager/prompts/bulletin_page.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/command_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/bulletin_prompt.h"
#include "common/data_files.h"
#include "platform/dos/text_file.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <cctype>
#include <span>
#include <string>

using namespace platform::pc_color;

namespace {

// The editor's key for each colour, in the record's order, and the highest value it steps to:
// a background has only the eight dark colours.
struct ColorKey {
    char key;
    int16_t ColorRecord::*field;
    int16_t top;
};

constexpr ColorKey ColorKeys[] = {
    {'A', &ColorRecord::StatsDescription, White},
    {'B', &ColorRecord::Stats, White},
    {'C', &ColorRecord::Box, White},
    {'D', &ColorRecord::Shaded, White},
    {'E', &ColorRecord::TitleText, White},
    {'F', &ColorRecord::MainText, White},
    {'G', &ColorRecord::TextBackground, LightGray},
    {'H', &ColorRecord::Delay, White},
};

// Key part in yellow, label in light grey; the two rows of the legend under the sample.
struct LegendItem {
    std::string_view key;
    std::string_view label;
};

constexpr LegendItem UpperLegend[] = {
    {" A)", " Stats Description  "}, {"B)", " Stats  "},     {"C)", " Box  "}, {"D)", " Shaded  "},
    {"E)", " Title Text  "},         {"F)", " Main Text  "},
};
constexpr LegendItem LowerLegend[] = {
    {" G)", " Text Background  "},
    {"  H)", " Delay  "},
    {"Q)", " Quit & Save  "},
};

constexpr std::string_view SampleTitle = "Kivota Color Configuration";
constexpr std::string_view SampleLines[] = {
    " This Is A Kivota Special Bulletin, Please Read This!  I'd Like All Users ",
    " To Go To The Voting Booths And Vote.  Please Do This Now!",
};
constexpr size_t SampleLineWidth = 76;

void SaveColors(const ColorRecord& colors) {
    const auto bytes = EncodeColorRecord(colors);
    platform::ReplacementFile file(ColorFileName);
    file.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    file.Commit();
}

// A value read from a file may lie outside the range; its next step is 0 like the top's.
void StepColor(int16_t& color, int16_t top) { color = color >= 0 && color < top ? color + 1 : 0; }

void WriteLegendRow(int row, std::span<const LegendItem> items) {
    platform::GotoXY(1, row);
    for (const LegendItem& item : items) {
        WriteColored(Yellow, item.key);
        WriteColored(LightGray, item.label);
    }
}

// Drawn from row 23 down; the line end after the last row scrolls the screen up by one, so the
// rule ends on row 22 and the legend on rows 23 and 24, under the sample's 18 rows.
void DrawLegend() {
    platform::GotoXY(1, 23);
    WriteColored(DarkGray, std::string(80, '\xC4'));
    WriteLegendRow(24, UpperLegend);
    WriteLegendRow(25, LowerLegend);
    platform::ConsoleWriteLn();
}

// The sample's title and text stand on TextBackground, which the viewer leaves out.
void DrawSample(const ColorRecord& colors) {
    platform::GotoXY(1, 1);
    WriteStatsLine(colors, "  Read: ", "Every Logon");
    WriteStatsLine(colors, "Posted: ", "08-14-93");
    platform::ConsoleWriteLn();

    WriteTitleBoxTop(colors, SampleTitle.size());
    WriteBoxRowStart(colors, true);
    platform::TextBackground(colors.TextBackground);
    WriteColored(colors.Box, " ");
    WriteColored(colors.TitleText, std::string(SampleTitle) + " ");
    platform::TextBackground(Black);
    WriteColored(colors.Box, "\xB3");
    platform::ConsoleWriteLn();
    WriteTitleBoxBottom(colors, SampleTitle.size());
    platform::ConsoleWriteLn();

    WriteTextBoxTop(colors);
    bool first_row = true;
    for (std::string_view line : SampleLines) {
        WriteBoxRowStart(colors, first_row);
        first_row = false;
        std::string text(line);
        text.resize(SampleLineWidth, ' ');
        platform::TextBackground(colors.TextBackground);
        WriteColored(colors.MainText, text);
        platform::TextBackground(Black);
        WriteColored(colors.Box, "\xB3");
        platform::ConsoleWriteLn();
    }
    WriteTextBoxBottom(colors);
    platform::ConsoleWriteLn();

    WriteColored(colors.Delay, "Read This  1...   2...   3...   4...   5...");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteBulletinPrompt(colors, WriteColored);
}

// The colour key pressed (either case), or nothing for Q; other keys are ignored.
const ColorKey* ReadColorKey() {
    for (;;) {
        const char typed = char(std::toupper(platform::ReadBiosKey().character));
        if (typed == 'Q') return nullptr;
        for (const ColorKey& color_key : ColorKeys)
            if (typed == color_key.key) return &color_key;
    }
}

// The changes stay in colors; only the menu's Q saves them.
void EditColors(ColorRecord& colors) {
    platform::ClrScr();
    DrawLegend();
    for (;;) {
        DrawSample(colors);
        const ColorKey* pressed = ReadColorKey();
        if (!pressed) return;
        StepColor(colors.*(pressed->field), pressed->top);
    }
}

void DrawMenu() {
    platform::ClrScr();
    ScreenHeading("Color Configuration", 26);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    for (std::string_view item :
         {" A.  Change Color Settings", " B.  Reset Colors To Default", "", " Q.  Quit"}) {
        WriteColored(LightBlue, item);
        platform::ConsoleWriteLn();
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteCommandPrompt();
}

void ResetColors(ColorRecord& colors) {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    if (!AskYesNo("Are Your Sure?", false)) return;
    colors = ViewerDefaultColors;
    SaveColors(colors);
}

}  // namespace

void ColorConfiguration() {
    ColorRecord colors = LoadColorRecord(DoorDefaultColors);
    for (;;) {
        DrawMenu();
        const char command = char(std::toupper(ReadCommand("AaBbQq")));
        if (command == 'A') {
            EditColors(colors);
        } else if (command == 'B') {
            ResetColors(colors);
        } else {
            platform::ConsoleWriteLn();
            platform::ConsoleWriteLn();
            WriteColored(LightGray, "Quiting And Saving ....");
            SaveColors(colors);
            return;
        }
    }
}
