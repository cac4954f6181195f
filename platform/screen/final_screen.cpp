// Prints the screen model as ANSI text for the normal screen of the terminal.
#include "platform/screen/final_screen.h"

#include "platform/screen/pc_colors.h"
#include "platform/text/cp437.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

bool IsBlank(Cell cell) {
    return (cell.code == ' ' || cell.code == 0) && (cell.attribute & 0x70) == 0;
}

int LastUsedColumn(const ScreenModel& screen, int row) {
    for (int column = ScreenModel::Columns - 1; column >= 0; --column)
        if (!IsBlank(screen.At(row, column))) return column;
    return -1;
}

std::string Sgr(uint8_t attribute) {
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    std::string sgr = "\x1b[0;";
    sgr += std::to_string((foreground >= 8 ? 90 : 30) +
                          pc_color::AnsiColorNumber(uint8_t(foreground)));
    sgr += ';';
    sgr += std::to_string(40 + pc_color::AnsiColorNumber(uint8_t(background)));
    if (attribute & 0x80) sgr += ";5";
    sgr += 'm';
    return sgr;
}

// The rows to print: down to the last used one, without as many blank rows (the lowest first) as
// it takes to leave a row for the prompt.
std::vector<int> RowsThatFit(const ScreenModel& screen, int terminal_rows) {
    std::vector<int> rows;
    for (int row = 0; row < screen.Rows(); ++row)
        rows.push_back(row);
    while (!rows.empty() && LastUsedColumn(screen, rows.back()) < 0)
        rows.pop_back();
    const size_t room = size_t(std::max(terminal_rows - 1, 1));
    for (size_t at = rows.size(); at-- > 0 && rows.size() > room;)
        if (LastUsedColumn(screen, rows[at]) < 0) rows.erase(rows.begin() + ptrdiff_t(at));
    return rows;
}

}  // namespace

std::string FinalScreenText(const ScreenModel& screen, int terminal_rows, int terminal_columns) {
    std::string text;
    for (const int row : RowsThatFit(screen, terminal_rows)) {
        const int last_column = std::min(LastUsedColumn(screen, row), terminal_columns - 1);
        int attribute = -1;
        for (int column = 0; column <= last_column; ++column) {
            const Cell cell = screen.At(row, column);
            if (cell.attribute != attribute) {
                text += Sgr(cell.attribute);
                attribute = cell.attribute;
            }
            AppendUtf8(text, Cp437Glyph(cell.code));
        }
        text += "\x1b[0m\r\n";
    }
    return text;
}

}  // namespace platform
