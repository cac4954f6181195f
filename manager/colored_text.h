// Writing a piece of text in one colour, the step every MORVEK screen repeats: the screens are
// laid out as runs of text, each in its own PC text colour (128 plus a colour blinks).
#pragma once

#include <string_view>

// Sets the text colour, then writes the CP437 text at the cursor.
void WriteColored(int color, std::string_view cp437);
