// The key waits of the tag tools, the user editor and the listings: a wait for one of a
// screen's keys, and the "[ENTER]" pause that any key ends.
#pragma once

#include <string_view>

// Waits until a key of keys is typed and returns it; every other key is ignored, and nothing
// is echoed. An extended key arrives whole, so its scan code never passes for a character.
char ReadKeyAmong(std::string_view keys);
// "[" in dark grey, "ENTER" in white and "]" in dark grey at the cursor, then any one key.
void EnterPause();
// EnterPause at the start of the row (the bottom one, between screenfuls of a listing), then
// the row cleared again with the cursor at its start, for the listing to go on from.
void PauseOnRow(int row);
