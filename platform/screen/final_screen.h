// What a DOS program leaves behind: when it ended, its last screen stayed on the display and the
// prompt came back under it. A curses program's screen lives on the terminal's alternate screen
// and is gone when it ends, so the terminal console prints the model's rows once more on the
// normal screen as it stops for good: a help screen or a last message stays readable.
#pragma once

#include "platform/screen/screen_model.h"

#include <string>

namespace platform {

// The rows of the screen from the top down to the last one that is not blank, as UTF-8 with SGR
// colour sequences, each row ended by a reset and a line end. Trailing blanks of a row are left
// out; an all-blank screen gives an empty text. Made for a terminal of the given size, so that
// nothing written scrolls away: each row is cut to the terminal's columns (none wraps), and while
// there are more rows than fit above the prompt that comes back under them, blank rows are left
// out from the bottom up.
std::string FinalScreenText(const ScreenModel& screen, int terminal_rows, int terminal_columns);

}  // namespace platform
