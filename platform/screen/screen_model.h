// The PC text screen as the programs believe it is: 80 columns by 25, 43 or 50 rows of
// (CP437 code, attribute) cells, a cursor with its shape, an output window and the current
// text attribute. This model is the truth; the renderer only copies it to the terminal and
// tests read it back. Coordinates are 0-based (row, column); rectangles are half-open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Cell {
    uint8_t code = ' ';        // CP437
    uint8_t attribute = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
    bool operator==(const Cell&) const = default;
};

// Rows [top, bottom), columns [left, right).
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const Rect&) const = default;
};

// The 4000 bytes of an 80 x 25 screen (character, attribute pairs, row by row) and the cursor,
// as the programs save and restore them around a shell or a help screen.
struct ScreenSnapshot {
    std::array<uint8_t, 4000> bytes{};
    int cursor_row = 0;
    int cursor_column = 0;
};

class ScreenModel {
public:
    static constexpr int Columns = 80;

    explicit ScreenModel(int rows = 25);

    int Rows() const { return m_rows; }
    Cell At(int row, int column) const;
    // The characters of one row as CP437 bytes, for tests and diagnostics.
    std::string RowText(int row) const;

    // A text-mode switch: new row count (25, 43 or 50; others take the next one up), screen
    // cleared in the current attribute, full-screen window, cursor home.
    void SetRows(int rows);

    uint8_t Attribute() const { return m_attribute; }
    void SetAttribute(uint8_t attribute) { m_attribute = attribute; }

    Rect Window() const { return m_window; }
    void SetWindow(Rect window);  // clamped to the screen; the cursor moves to its top left

    int CursorRow() const { return m_cursor_row; }
    int CursorColumn() const { return m_cursor_column; }
    void GoTo(int row, int column);  // absolute, clamped to the screen

    // BIOS cursor shape (INT 10h AH=01h): start and end scan lines; bit 5 of start hides it.
    uint8_t CursorStart() const { return m_cursor_start; }
    uint8_t CursorEnd() const { return m_cursor_end; }
    void SetCursorShape(uint8_t start, uint8_t end);
    bool CursorVisible() const { return (m_cursor_start & 0x20) == 0; }

    // Teletype output in the current attribute inside the window: BEL shows nothing (the console
    // rings its speaker for it), BS moves left without erasing, CR goes to the window's left edge, LF moves
    // down one row, and a row or a character past the window's edge scrolls the window up.
    void Write(std::string_view cp437);
    // Every byte as its glyph, control codes included (as a direct write to video memory shows
    // them), advancing, wrapping and scrolling like Write's printable characters.
    void WriteGlyphs(std::string_view cp437);
    // Put one cell without moving the cursor or interpreting control codes.
    void Put(int row, int column, Cell cell);

    void ClearWindow();       // fills the window with blanks in the current attribute, cursor home
    void ClearToEndOfLine();  // from the cursor to the window's right edge, cursor unmoved
    // BIOS INT 10h AH=06h / 07h: scroll a rectangle, filling the opened rows with blanks of
    // fill_attribute. lines = 0 or more than the height blanks the whole rectangle.
    void ScrollUp(Rect area, int lines, uint8_t fill_attribute);
    void ScrollDown(Rect area, int lines, uint8_t fill_attribute);

    ScreenSnapshot Save() const;                // the first 25 rows
    void Restore(const ScreenSnapshot& saved);  // the first 25 rows and the cursor

private:
    void NextRow();  // line feed inside the window, scrolling it at the bottom
    void PutAndAdvance(uint8_t code);
    Rect ClampToScreen(Rect area) const;
    void Fill(Rect area, uint8_t attribute);
    void CopyRow(int from_row, int to_row, Rect columns);
    void RotateRows(Rect area, int lines);  // area as wide as the screen
    Cell* RowCells(int row);                // the row's Columns cells
    const Cell* RowCells(int row) const;

    int m_rows;
    std::vector<Cell> m_cells;
    std::vector<int> m_kept_row;  // for each screen row, the row of m_cells that holds its cells
    uint8_t m_attribute = 0x07;
    Rect m_window;
    int m_cursor_row = 0;
    int m_cursor_column = 0;
    uint8_t m_cursor_start = 6;
    uint8_t m_cursor_end = 7;
};

}  // namespace platform
