// Writing a piece of text in one colour, the step every MORVEK screen repeats: the screens are
// laid out as runs of text, each in its own PC text colour (128 plus a colour blinks).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Sets the text colour, then writes the CP437 text at the cursor.
void WriteColored(int color, std::string_view cp437);

// A run of box or blank characters between its end pieces, as the boxes are drawn:
// Run(" \xDA", '\xC4', 4, "\xBF") is a blank, a corner, four lines and a corner.
std::string Run(std::string_view before, char repeated, size_t count, std::string_view after = {});
