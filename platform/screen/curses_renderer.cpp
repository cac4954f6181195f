// Colour: the PC numbers its colours blue-green-red (1 blue, 4 red), ANSI and curses the other
// way round (1 red, 4 blue), so every colour goes through PcToCursesColor. With 16 colours the
// bright foregrounds are curses colours 8-15 (what a VT reader sees as palette 8-15); with 8
// they are the dim colour in bold, as a PC-style ANSI terminal shows them.
#define _XOPEN_SOURCE_EXTENDED 1
#include "platform/screen/curses_renderer.h"

#include "platform/screen/resize_signal.h"
#include "platform/text/cp437.h"

#include <algorithm>

#include <ncursesw/curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr short PcToCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                      COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A cell that no model cell equals: the frame holds it where the terminal's content is unknown.
constexpr Cell UnknownCell{0, 0xFF};

int Foreground(uint8_t attribute) { return attribute & 0x0F; }

int Background(uint8_t attribute) { return attribute >> 4 & 0x07; }

bool Blinks(uint8_t attribute) { return (attribute & 0x80) != 0; }

// Pair numbers: 1 + background * 16 + foreground with 16 colours. With 8 colours xterm offers
// only pairs 0-63, so pair 0, fixed at white on black, takes light grey on black and black on
// black takes pair 7.
short SixteenColorPair(int foreground, int background) {
    return short(1 + background * 16 + foreground);
}

short EightColorPair(int foreground, int background) {
    const int pair = background * 8 + (foreground & 7);
    if (pair == 7) return 0;
    if (pair == 0) return 7;
    return short(pair);
}

}  // namespace

CursesRenderer::CursesRenderer() {
    if (has_colors() && start_color() == OK) {
        if (COLORS >= 16 && COLOR_PAIRS > 128) {
            m_palette = Palette::Sixteen;
            for (int background = 0; background < 8; ++background)
                for (int foreground = 0; foreground < 16; ++foreground)
                    init_pair(SixteenColorPair(foreground, background),
                              short(PcToCursesColor[foreground & 7] + (foreground & 8)),
                              PcToCursesColor[background]);
        } else if (COLOR_PAIRS >= 64) {
            m_palette = Palette::EightWithBold;
            assume_default_colors(COLOR_WHITE, COLOR_BLACK);
            for (int background = 0; background < 8; ++background)
                for (int foreground = 0; foreground < 8; ++foreground)
                    if (const short pair = EightColorPair(foreground, background); pair != 0)
                        init_pair(pair, PcToCursesColor[foreground], PcToCursesColor[background]);
        }
    }
}

void CursesRenderer::Invalidate() {
    m_frame_valid = false;
    m_cursor_visibility = -1;
}

void CursesRenderer::Draw(const ScreenModel& screen, int bells) {
    TakeTerminalSize();
    if (!m_frame_valid || m_frame_rows != screen.Rows())
        StartFrame(screen);
    else if (m_layout.FollowCursor(screen.CursorRow()))
        Repaint(screen);
    const int columns = std::min(ScreenModel::Columns, COLS);
    for (int row = 0; row < screen.Rows(); ++row) {
        const int terminal_row = m_layout.TerminalRow(row);
        if (terminal_row < 0) continue;
        for (int column = 0; column < columns; ++column) {
            const Cell cell = screen.At(row, column);
            Cell& shown = m_frame[size_t(row * ScreenModel::Columns + column)];
            if (cell == shown) continue;
            DrawCell(terminal_row, column, cell);
            shown = cell;
        }
    }
    PlaceCursor(screen);
    refresh();
    for (; bells > 0; --bells)
        beep();
}

// The terminal's content is unknown (another program had it, or its size changed): it is cleared
// and laid out afresh.
void CursesRenderer::StartFrame(const ScreenModel& screen) {
    clearok(curscr, TRUE);
    m_layout = ScreenLayout(screen.Rows(), LINES, COLS);
    m_layout.FollowCursor(screen.CursorRow());
    m_frame_rows = screen.Rows();
    m_frame_valid = true;
    Repaint(screen);
}

// Every cell drawn anew; the rows outside the screen (above it, or cut off) are left blank.
void CursesRenderer::Repaint(const ScreenModel& screen) {
    erase();
    m_frame.assign(size_t(screen.Rows() * ScreenModel::Columns), UnknownCell);
    if (m_layout.HasNotice()) {
        attrset(A_REVERSE);
        mvaddnstr(0, 0, m_layout.Notice().c_str(), COLS);
        attrset(A_NORMAL);
    }
}

// Asked only when the terminal is new to the frame or has been resized since the last drawing:
// the size cannot change otherwise, and a drawing costs no more than its one write.
void CursesRenderer::TakeTerminalSize() {
    if (m_frame_valid && m_resize_count == ResizeCount()) return;
    m_resize_count = ResizeCount();
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return;
    if (size.ws_row == LINES && size.ws_col == COLS) return;
    resizeterm(size.ws_row, size.ws_col);
    m_frame_valid = false;
}

void CursesRenderer::DrawCell(int row, int column, Cell cell) {
    const int foreground = Foreground(cell.attribute);
    const int background = Background(cell.attribute);
    attr_t attributes = Blinks(cell.attribute) ? A_BLINK : A_NORMAL;
    short pair = 0;
    switch (m_palette) {
        case Palette::Sixteen:
            pair = SixteenColorPair(foreground, background);
            break;
        case Palette::EightWithBold:
            pair = EightColorPair(foreground, background);
            if (foreground >= 8) attributes |= A_BOLD;
            break;
        case Palette::Monochrome:
            if (foreground >= 8) attributes |= A_BOLD;
            if (background != 0) attributes |= A_REVERSE;
            break;
    }
    const wchar_t glyph[2] = {wchar_t(Cp437Glyph(cell.code)), L'\0'};
    cchar_t drawn{};
    setcchar(&drawn, glyph, attributes, pair, nullptr);
    mvadd_wch(row, column, &drawn);
}

void CursesRenderer::PlaceCursor(const ScreenModel& screen) {
    const int row = m_layout.TerminalRow(screen.CursorRow());
    const bool fits = row >= 0 && screen.CursorColumn() < COLS;
    const int visibility = screen.CursorVisible() && fits ? 1 : 0;
    if (fits) move(row, screen.CursorColumn());
    if (visibility != m_cursor_visibility) {
        curs_set(visibility);
        m_cursor_visibility = visibility;
    }
}

}  // namespace platform
