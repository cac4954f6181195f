#include "door/bulletin_page.h"

#include "common/bulletin_prompt.h"
#include "common/posting_date.h"
#include "doorrt/input/door_input.h"
#include "doorrt/input/door_pause.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/door_stream.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

// CP437 box drawing and shade blocks.
constexpr char TopLeft = '\xDA';
constexpr char TopRight = '\xBF';
constexpr char BottomLeft = '\xC0';
constexpr char BottomRight = '\xD9';
constexpr char Horizontal = '\xC4';
constexpr char Vertical = '\xB3';
constexpr char LowerHalfBlock = '\xDC';
constexpr char FullBlock = '\xDB';
constexpr char UpperHalfBlock = '\xDF';

// The text box holds a blank, the 74 characters of a line and a blank between its sides.
constexpr size_t TextBoxInside = 1 + BulletinLineLength + 1;

// Five steps of 2000 ms hold the prompt back for ten seconds.
constexpr int CountdownSteps = 5;
constexpr int CountdownStepMs = 2000;

std::string Run(size_t count, char character) { return std::string(count, character); }

// Also handed to WriteBulletinPrompt as the function it writes with.
void WriteIn(int color, std::string_view text) {
    DoorSetFore(uint16_t(color));
    DoorWrite(text);
}

void WriteLnIn(int16_t color, std::string_view text) {
    DoorSetFore(uint16_t(color));
    DoorWriteLn(text);
}

void ShowStats(const BulletinRecord& bulletin, const ColorRecord& colors) {
    WriteIn(colors.StatsDescription, "  Read: ");
    WriteLnIn(colors.Stats, bulletin.EveryLogon == 1 ? "Every Logon" : "One Time Only");
    WriteIn(colors.StatsDescription, "Posted: ");
    // A line of the page like any other: the paging prompt counts it.
    WriteLnIn(colors.Stats, PostingDateText(bulletin));
    DoorWriteLn();
}

// A box side with the coloured inside: the text background runs from the blank after the left
// side to the blank before the right one.
void WriteBoxedRow(const ColorRecord& colors, int16_t text_color, std::string_view text) {
    // A single char has no terminating zero, so the view is given its length of 1.
    WriteIn(colors.Box, std::string_view(&Vertical, 1));
    DoorSetBack(uint16_t(colors.TextBackground));
    DoorWrite(" ");
    WriteIn(text_color, std::string(text) + " ");
    // Back to black before the right side is written; otherwise the side would stand on the text
    // background.
    DoorSetBack(Black);
    WriteLnIn(colors.Box, std::string_view(&Vertical, 1));
}

// The rows match in width for any title: with 10 characters the top is a blank, a corner, 12 lines
// and a corner, and the middle is shadow, side, blank, title, blank and side, 15 columns each.
void ShowTitleBox(const BulletinRecord& bulletin, const ColorRecord& colors) {
    const std::string_view title = bulletin.Title.Text();
    WriteLnIn(colors.Box, std::string(" ") + TopLeft + Horizontal + Run(title.size(), Horizontal) +
                              Horizontal + TopRight);
    WriteIn(colors.Shaded, std::string_view(&LowerHalfBlock, 1));
    WriteBoxedRow(colors, colors.TitleText, title);
    WriteIn(colors.Shaded, std::string_view(&FullBlock, 1));
    WriteLnIn(colors.Box, std::string() + BottomLeft + Horizontal + Run(title.size(), Horizontal) +
                              Horizontal + BottomRight);
    // The shadow starts one column left of the box and stops two columns short of its right edge.
    WriteLnIn(colors.Shaded, Run(3 + title.size(), UpperHalfBlock));
    DoorWriteLn();
}

void ShowTextBox(const BulletinRecord& bulletin, const ColorRecord& colors) {
    WriteLnIn(colors.Box, std::string(" ") + TopLeft + Run(TextBoxInside, Horizontal) + TopRight);
    const size_t line_count = BulletinTextLines(bulletin);
    for (size_t line = 0; line < line_count; ++line) {
        std::string text(bulletin.Lines[line].Text());
        text.resize(BulletinLineLength, ' ');
        WriteIn(colors.Shaded, std::string_view(line == 0 ? &LowerHalfBlock : &FullBlock, 1));
        WriteBoxedRow(colors, colors.MainText, text);
    }
    WriteIn(colors.Shaded, std::string_view(&FullBlock, 1));
    WriteLnIn(colors.Box,
              std::string() + BottomLeft + Run(TextBoxInside, Horizontal) + BottomRight);
    WriteLnIn(colors.Shaded, Run(TextBoxInside + 1, UpperHalfBlock));
}

// The caller is given time to read: keys typed meanwhile would otherwise answer the prompt
// below, and the next pages' prompts, unseen.
void ShowCountdown(const ColorRecord& colors) {
    DoorWriteLn();
    WriteIn(colors.Delay, "Read This  ");
    for (int step = 1; step <= CountdownSteps; ++step) {
        DoorPauseDroppingCallerKeys(CountdownStepMs);
        DoorOutput << step << "...   ";
    }
    DoorClearEol();
}

bool IsPromptAnswer(uint8_t key) { return key == 'R' || key == 'r' || key == '\r'; }

// Enter arrives as a carriage return. Other keys are read and dropped until an accepted one comes.
uint8_t ReadPromptAnswer() {
    uint8_t key;
    do
        key = DoorReadChar();
    while (!IsPromptAnswer(key));
    return key;
}

}  // namespace

void ShowBulletinPage(const BulletinRecord& bulletin, const ColorRecord& colors) {
    DoorClearScreen();
    ShowStats(bulletin, colors);
    ShowTitleBox(bulletin, colors);
    ShowTextBox(bulletin, colors);
    if (bulletin.EndDelay == 1) ShowCountdown(colors);
    DoorWriteLn();
    DoorWriteLn();
    WriteBulletinPrompt(colors, WriteIn);
}

// The page is shown at least once, and a repeat redraws all of it, including the countdown.
void ShowBulletinUntilAcknowledged(const BulletinRecord& bulletin, const ColorRecord& colors) {
    do
        ShowBulletinPage(bulletin, colors);
    while (ReadPromptAnswer() != '\r');
}
