// A row of raised cells; see raised_cells.h.
#include "manager/prompts/raised_cells.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

// Draws one row of a raised header, switching the background to light grey for the cells only.
void WriteRaisedRow(int indent, std::initializer_list<RaisedPiece> cells) {
    platform::TextBackground(Black);
    WriteColored(White, std::string(size_t(indent), ' ') + "\xDE");
    platform::TextBackground(LightGray);
    for (const RaisedPiece& cell : cells) {
        WriteColored(Black, cell.black);
        WriteColored(White, cell.white);
    }
    // Black must be back before 0xDD, a left half block whose right half shows the background, and
    // before later text is written.
    platform::TextBackground(Black);
    WriteColored(DarkGray, "\xDD");
    platform::ConsoleWriteLn();
}
