// The PC text screen as a grid of (CP437 code, attribute) cells. Output behaves as the CRT unit
// of a PC compiler drives the BIOS screen: writing into the last column of the window wraps to
// the next row at once, and a row past the bottom of the window scrolls the window up one line,
// the new line blank in the current attribute. Coordinates are 0-based, rectangles half-open.
//
// The rows are reached through a table of where each screen row's cells are kept, so a scroll
// of rectangles as wide as the screen (a full-width window, as pages and listings scroll) moves
// row numbers in the table and blanks the opened rows; it copies no cells.
#include "platform/screen/screen_model.h"

#include "platform/screen/control_characters.h"

#include <algorithm>
#include <numeric>

namespace platform {

using namespace control;

namespace {

// The BIOS blanks the whole area for a count of 0 or one beyond its height: scrolling by the
// height moves no row and fills them all.
int LinesToScroll(Rect area, int lines) {
    const int height = std::max(area.bottom - area.top, 0);
    return lines <= 0 || lines > height ? height : lines;
}

// The row counts of the 80-column text modes; anything else takes the nearest one above.
int TextModeRows(int rows) {
    if (rows <= 25) return 25;
    if (rows <= 43) return 43;
    return 50;
}

}  // namespace

ScreenModel::ScreenModel(int rows) : m_rows(TextModeRows(rows)) { SetRows(m_rows); }

Cell ScreenModel::At(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= Columns) return Cell{};
    return RowCells(row)[column];
}

std::string ScreenModel::RowText(int row) const {
    std::string text(Columns, ' ');
    for (int column = 0; column < Columns; ++column)
        text[size_t(column)] = char(At(row, column).code);
    return text;
}

void ScreenModel::SetRows(int rows) {
    m_rows = TextModeRows(rows);
    m_cells.assign(size_t(m_rows * Columns), Cell{' ', m_attribute});
    m_kept_row.resize(size_t(m_rows));
    std::iota(m_kept_row.begin(), m_kept_row.end(), 0);
    m_window = Rect{0, 0, m_rows, Columns};
    m_cursor_row = 0;
    m_cursor_column = 0;
}

void ScreenModel::SetWindow(Rect window) {
    window.top = std::clamp(window.top, 0, m_rows - 1);
    window.left = std::clamp(window.left, 0, Columns - 1);
    window.bottom = std::clamp(window.bottom, window.top + 1, m_rows);
    window.right = std::clamp(window.right, window.left + 1, Columns);
    m_window = window;
    m_cursor_row = window.top;
    m_cursor_column = window.left;
}

void ScreenModel::GoTo(int row, int column) {
    m_cursor_row = std::clamp(row, 0, m_rows - 1);
    m_cursor_column = std::clamp(column, 0, Columns - 1);
}

void ScreenModel::SetCursorShape(uint8_t start, uint8_t end) {
    m_cursor_start = start;
    m_cursor_end = end;
}

void ScreenModel::Write(std::string_view cp437) {
    for (const char byte : cp437) {
        switch (uint8_t(byte)) {
            case Bell:
                break;
            case Backspace:
                if (m_cursor_column > m_window.left) --m_cursor_column;
                break;
            case CarriageReturn:
                m_cursor_column = m_window.left;
                break;
            case LineFeed:
                NextRow();
                break;
            default:
                PutAndAdvance(uint8_t(byte));
                break;
        }
    }
}

void ScreenModel::WriteGlyphs(std::string_view cp437) {
    for (const char byte : cp437)
        PutAndAdvance(uint8_t(byte));
}

void ScreenModel::PutAndAdvance(uint8_t code) {
    Put(m_cursor_row, m_cursor_column, Cell{code, m_attribute});
    if (++m_cursor_column >= m_window.right) {
        m_cursor_column = m_window.left;
        NextRow();
    }
}

void ScreenModel::NextRow() {
    if (++m_cursor_row >= m_window.bottom) {
        m_cursor_row = m_window.bottom - 1;
        ScrollUp(m_window, 1, m_attribute);
    }
}

void ScreenModel::Put(int row, int column, Cell cell) {
    if (row < 0 || row >= m_rows || column < 0 || column >= Columns) return;
    RowCells(row)[column] = cell;
}

void ScreenModel::ClearWindow() {
    Fill(m_window, m_attribute);
    m_cursor_row = m_window.top;
    m_cursor_column = m_window.left;
}

void ScreenModel::ClearToEndOfLine() {
    Fill(Rect{m_cursor_row, m_cursor_column, m_cursor_row + 1, m_window.right}, m_attribute);
}

void ScreenModel::ScrollUp(Rect area, int lines, uint8_t fill_attribute) {
    area = ClampToScreen(area);
    lines = LinesToScroll(area, lines);
    if (area.left == 0 && area.right == Columns)
        RotateRows(area, lines);
    else
        for (int row = area.top; row < area.bottom - lines; ++row)
            CopyRow(row + lines, row, area);
    Fill(Rect{area.bottom - lines, area.left, area.bottom, area.right}, fill_attribute);
}

void ScreenModel::ScrollDown(Rect area, int lines, uint8_t fill_attribute) {
    area = ClampToScreen(area);
    lines = LinesToScroll(area, lines);
    if (area.left == 0 && area.right == Columns)
        RotateRows(area, area.bottom - area.top - lines);
    else
        for (int row = area.bottom - 1; row >= area.top + lines; --row)
            CopyRow(row - lines, row, area);
    Fill(Rect{area.top, area.left, area.top + lines, area.right}, fill_attribute);
}

ScreenSnapshot ScreenModel::Save() const {
    ScreenSnapshot saved;
    for (size_t index = 0; index < saved.bytes.size() / 2; ++index) {
        const Cell cell = At(int(index / Columns), int(index % Columns));
        saved.bytes[2 * index] = cell.code;
        saved.bytes[2 * index + 1] = cell.attribute;
    }
    saved.cursor_row = m_cursor_row;
    saved.cursor_column = m_cursor_column;
    return saved;
}

void ScreenModel::Restore(const ScreenSnapshot& saved) {
    for (size_t index = 0; index < saved.bytes.size() / 2; ++index)
        Put(int(index / Columns), int(index % Columns),
            Cell{saved.bytes[2 * index], saved.bytes[2 * index + 1]});
    GoTo(saved.cursor_row, saved.cursor_column);
}

Rect ScreenModel::ClampToScreen(Rect area) const {
    area.top = std::max(area.top, 0);
    area.left = std::max(area.left, 0);
    area.bottom = std::min(area.bottom, m_rows);
    area.right = std::min(area.right, Columns);
    return area;
}

void ScreenModel::Fill(Rect area, uint8_t attribute) {
    area = ClampToScreen(area);
    for (int row = area.top; row < area.bottom; ++row)
        for (int column = area.left; column < area.right; ++column)
            Put(row, column, Cell{' ', attribute});
}

void ScreenModel::CopyRow(int from_row, int to_row, Rect columns) {
    const Cell* from = RowCells(from_row);
    std::copy(from + columns.left, from + columns.right, RowCells(to_row) + columns.left);
}

// The rows of the area move up by lines, the top ones coming round to the bottom, where the
// scroll then blanks them.
void ScreenModel::RotateRows(Rect area, int lines) {
    const auto top = m_kept_row.begin() + area.top;
    std::rotate(top, top + lines, m_kept_row.begin() + area.bottom);
}

Cell* ScreenModel::RowCells(int row) { return &m_cells[size_t(m_kept_row[size_t(row)] * Columns)]; }

const Cell* ScreenModel::RowCells(int row) const {
    return &m_cells[size_t(m_kept_row[size_t(row)] * Columns)];
}

}  // namespace platform
