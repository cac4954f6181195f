// The column headers of MORVEK's listings (the bulletin picker, the user listing): a row of
// raised cells on light grey, each drawn with its top and left edges in black and its bottom and
// right edges in white, between a white half block 0xDE and a dark grey half block 0xDD.
#pragma once

#include <initializer_list>
#include <string>

// One cell's part of a row: what is drawn in black, then what is drawn in white.
struct RaisedPiece {
    std::string black;
    std::string white;
};

// indent blanks and 0xDE, the pieces, 0xDD, a line end.
void WriteRaisedRow(int indent, std::initializer_list<RaisedPiece> cells);
