// A row of raised cells; see raised_cells.h.
#include "manager/raised_cells.h"

#include "manager/colored_text.h"

#include "platform/console.h"

// Draws a header row as black and white pieces on grey (7), framed by half blocks on black (0).
void WriteRaisedRow(int indent, std::initializer_list<RaisedPiece> cells) {
    platform::TextBackground(0);
    WriteColored(15, std::string(size_t(indent), ' ') + "\xDE");
    platform::TextBackground(7);
    for (const RaisedPiece& cell : cells) {
        WriteColored(0, cell.black);
        WriteColored(15, cell.white);
    }
    // Without this reset the grey would show beside the closing half block and behind later text.
    platform::TextBackground(0);
    WriteColored(8, "\xDD");
    platform::ConsoleWriteLn();
}
