// Which terminal row shows which row of the PC screen, on a terminal of any size (0-based rows).
// The screen's last row is always the terminal's last row, where the programs keep what must stay
// in view (the door's status line, Tessun's key bar). A taller terminal shows blank rows above
// the screen. A shorter one shows the rows above the last one through a window of the rows it
// has, which follows the cursor: at the bottom (the screen's top rows cut off) until the cursor
// goes above it. On a terminal smaller than 80x24 the top row carries a notice instead.
#pragma once

#include <string>

namespace platform {

class ScreenLayout {
public:
    ScreenLayout() = default;
    ScreenLayout(int screen_rows, int terminal_rows, int terminal_columns);

    bool HasNotice() const { return m_notice_rows > 0; }
    std::string Notice() const;  // what the top row says when the terminal is too small
    // Moves the window over the screen's rows so that the cursor's row is in view; true when it
    // moved, so every row shown is another one now.
    bool FollowCursor(int cursor_row);
    int TerminalRow(int screen_row) const;  // -1 for a row not shown

private:
    int m_screen_rows = 25;
    int m_terminal_rows = 25;
    int m_terminal_columns = 80;
    int m_notice_rows = 0;
    int m_window_rows = 24;  // terminal rows for the screen's rows above its last one
    int m_first_shown = 0;   // the screen row on the first of them; below 0 for blank rows
    int m_first_shown_max = 0;
};

}  // namespace platform
