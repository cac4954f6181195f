// Draws the screen model on the terminal with ncursesw: each CP437 code as its Unicode glyph,
// the 16 foreground and 8 background colours, blink, the cursor and the bell. It keeps the frame
// it last drew and draws only the cells that differ from it; Invalidate makes the next Draw
// repaint everything (after another program had the terminal, or a resize). The rows go where
// ScreenLayout puts them; the screen starts at the left edge, and a narrower terminal loses its
// right-hand columns. Needs ncurses started on the terminal.
#pragma once

#include "platform/screen/screen_layout.h"
#include "platform/screen/screen_model.h"

#include <vector>

namespace platform {

class CursesRenderer {
public:
    CursesRenderer();
    void Draw(const ScreenModel& screen, int bells);  // the bells ring once the screen is shown
    void Invalidate();

private:
    enum class Palette { Sixteen, EightWithBold, Monochrome };
    void TakeTerminalSize();
    void StartFrame(const ScreenModel& screen);
    void Repaint(const ScreenModel& screen);
    void DrawCell(int row, int column, Cell cell);
    void PlaceCursor(const ScreenModel& screen);

    Palette m_palette = Palette::Monochrome;
    std::vector<Cell> m_frame;  // what the terminal shows, row by row, 80 cells a row
    int m_frame_rows = 0;
    bool m_frame_valid = false;
    ScreenLayout m_layout;
    int m_cursor_visibility = -1;
    int m_resize_count = -1;  // ResizeCount() when the terminal size was last asked
};

}  // namespace platform
