#include "platform/screen/screen_layout.h"

#include <algorithm>

namespace platform {

namespace {

// The smallest terminal the programs are used in without a notice: the usual 80x24 default,
// which loses only one row of the screen.
constexpr int QuietRows = 24;
constexpr int QuietColumns = 80;

}  // namespace

ScreenLayout::ScreenLayout(int screen_rows, int terminal_rows, int terminal_columns)
    : m_screen_rows(screen_rows),
      m_terminal_rows(terminal_rows),
      m_terminal_columns(terminal_columns) {
    const bool too_small = terminal_rows < QuietRows || terminal_columns < QuietColumns;
    m_notice_rows = too_small && terminal_rows > 1 ? 1 : 0;
    m_window_rows = std::max(0, terminal_rows - m_notice_rows - 1);
    m_first_shown_max = screen_rows - 1 - m_window_rows;
    m_first_shown = m_first_shown_max;
}

std::string ScreenLayout::Notice() const {
    return "Terminal " + std::to_string(m_terminal_columns) + "x" +
           std::to_string(m_terminal_rows) + " is smaller than " + std::to_string(QuietColumns) +
           "x" + std::to_string(QuietRows) + ": part of the screen is cut off";
}

bool ScreenLayout::FollowCursor(int cursor_row) {
    if (m_first_shown_max <= 0 || m_window_rows == 0 || cursor_row >= m_screen_rows - 1)
        return false;
    int first = m_first_shown;
    if (cursor_row < first) first = cursor_row;
    if (cursor_row >= first + m_window_rows) first = cursor_row - m_window_rows + 1;
    first = std::clamp(first, 0, m_first_shown_max);
    if (first == m_first_shown) return false;
    m_first_shown = first;
    return true;
}

int ScreenLayout::TerminalRow(int screen_row) const {
    if (screen_row == m_screen_rows - 1) return m_terminal_rows - 1;
    if (screen_row < m_first_shown || screen_row >= m_first_shown + m_window_rows) return -1;
    return m_notice_rows + screen_row - m_first_shown;
}

}  // namespace platform
