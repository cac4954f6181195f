// The editing steps of the editor view: each changes the text, the cursor, its row and column,
// and lists the screen changes that bring the window up to date.
#include "editor/editor_view.h"

#include <algorithm>

namespace {

constexpr int BottomRow = WindowRows - 1;

// The part of the line from position that is visible when drawn from column.
std::string ShownFrom(const TextBuffer& text, size_t position, int column) {
    if (column >= ShownColumns) return {};
    return std::string(text.LinePart(position, size_t(ShownColumns - column)));
}

void DrawLinePart(const TextBuffer& text, size_t position, int row, int column,
                  ScreenEffects& effects) {
    std::string shown = ShownFrom(text, position, column);
    if (!shown.empty()) effects.push_back(DrawText(row, column, std::move(shown)));
}

// Writes the text from position, starting at (row, column): each CR goes on at column 0 of the
// next row, each line is cut at column 73, and drawing stops at the end of the text or below
// the window.
void RedrawFrom(const TextBuffer& text, size_t position, int row, int column,
                ScreenEffects& effects) {
    while (row < WindowRows) {
        DrawLinePart(text, position, row, column, effects);
        position = text.LineEndFrom(position);
        if (position == text.Length()) return;
        ++position;
        ++row;
        column = 0;
    }
}

// The cursor reached a row below the window's last one: the window moves up one line and the
// line from line_start is drawn on the freed bottom row.
void ScrollInBottomLine(const TextBuffer& text, size_t line_start, ScreenEffects& effects) {
    effects.push_back(ScrollWindowUp(0));
    DrawLinePart(text, line_start, BottomRow, 0, effects);
}

// A page move: a cleared screen, the cursor at position on row 0, column 0, and the window
// drawn from there.
void ShowPageAt(EditorState& state, size_t position, ScreenEffects& effects) {
    effects.push_back(ClearScreen());
    state.cursor = position;
    state.row = 0;
    state.column = 0;
    DrawWholeScreen(state, effects);
}

void JoinWithNextLine(EditorState& state, ScreenEffects& effects) {
    if (state.row < BottomRow) effects.push_back(ScrollWindowUp(state.row + 1));
    state.text.Erase(state.cursor, state.cursor + 1);
    RedrawFrom(state.text, state.cursor, state.row, state.column, effects);
    effects.push_back(DrawStatusBar());
}

}  // namespace

void DrawWholeScreen(const EditorState& state, ScreenEffects& effects) {
    effects.push_back(DrawStatusBar());
    RedrawFrom(state.text, state.cursor, state.row, state.column, effects);
}

void InsertCharacter(EditorState& state, char character, ScreenEffects& effects) {
    if (state.column >= LastColumn || !state.text.Insert(state.cursor, character)) return;
    // The echo and the rest of the line, which moved right by one, up to column 73.
    DrawLinePart(state.text, state.cursor, state.row, state.column, effects);
    ++state.cursor;
    ++state.column;
}

void SplitLine(EditorState& state, ScreenEffects& effects) {
    if (!state.text.Insert(state.cursor, LineEnd)) return;
    ++state.cursor;
    const size_t moved = state.text.LineEndFrom(state.cursor) - state.cursor;
    const int blanked = std::min(int(moved), std::max(ShownColumns - state.column, 0));
    if (blanked > 0) effects.push_back(BlankCells(state.row, state.column, blanked));
    state.column = 0;
    if (state.row == BottomRow) {
        effects.push_back(ScrollWindowUp(0));
    } else {
        ++state.row;
        effects.push_back(ScrollWindowDown(state.row));
    }
    DrawLinePart(state.text, state.cursor, state.row, 0, effects);
}

void DeleteAtCursor(EditorState& state, ScreenEffects& effects) {
    if (state.cursor >= state.text.Length()) return;
    if (state.text.IsLineEnd(state.cursor)) {
        JoinWithNextLine(state, effects);
        return;
    }
    state.text.Erase(state.cursor, state.cursor + 1);
    // The rest of the line moved left by one; the blank covers the cell its last character
    // left behind.
    effects.push_back(
        DrawText(state.row, state.column, ShownFrom(state.text, state.cursor, state.column) + ' '));
}

void DeleteBeforeCursor(EditorState& state, ScreenEffects& effects) {
    if (state.cursor == 0) return;
    CharacterLeft(state, effects);
    DeleteAtCursor(state, effects);
}

void DeleteToLineEnd(EditorState& state, ScreenEffects& effects) {
    if (state.cursor >= state.text.Length()) return;
    if (!state.text.IsLineEnd(state.cursor)) {
        const size_t line_end = state.text.LineEndFrom(state.cursor);
        const int blanked =
            std::min(int(line_end - state.cursor), std::max(ShownColumns - state.column, 0));
        if (blanked > 0) effects.push_back(BlankCells(state.row, state.column, blanked));
        state.text.Erase(state.cursor, line_end);
        if (state.cursor >= state.text.Length()) return;
    }
    JoinWithNextLine(state, effects);
}

void CharacterLeft(EditorState& state, ScreenEffects& effects) {
    if (state.cursor == 0) return;
    if (state.column == 0) {
        LineUp(state, effects);
        CursorToLineEnd(state);
        return;
    }
    --state.cursor;
    --state.column;
}

void CharacterRight(EditorState& state, ScreenEffects& effects) {
    if (state.cursor >= state.text.Length()) return;
    const bool to_next_row = state.text.IsLineEnd(state.cursor) || state.column + 1 > LastColumn;
    ++state.cursor;
    if (!to_next_row) {
        ++state.column;
        return;
    }
    state.column = 0;
    if (state.row == BottomRow) {
        ScrollInBottomLine(state.text, state.cursor, effects);
    } else {
        ++state.row;
    }
}

void LineUp(EditorState& state, ScreenEffects& effects) {
    if (!state.text.HasLineAbove(state.cursor)) return;
    const size_t line_start = state.text.LineStart(state.text.LineStart(state.cursor) - 1);
    state.cursor = state.text.StepIntoLine(line_start, size_t(state.column));
    state.column = int(state.cursor - line_start);
    if (state.row == 0) {
        effects.push_back(ScrollWindowDown(0));
        DrawLinePart(state.text, line_start, 0, 0, effects);
    } else {
        --state.row;
    }
}

void LineDown(EditorState& state, ScreenEffects& effects) {
    if (!state.text.HasLineBelow(state.cursor)) return;
    const size_t line_start = state.text.LineEndFrom(state.cursor) + 1;
    state.cursor = state.text.StepIntoLine(line_start, size_t(state.column));
    state.column = int(state.cursor - line_start);
    if (state.row == BottomRow) {
        ScrollInBottomLine(state.text, line_start, effects);
    } else {
        ++state.row;
    }
}

void CursorToLineStart(EditorState& state) {
    state.cursor = state.text.LineStart(state.cursor);
    state.column = 0;
}

// On a line longer than 74 characters the column stops at 74, the last column the cursor can
// take: beyond it a typed character would be echoed past the window's edge.
void CursorToLineEnd(EditorState& state) {
    const size_t line_end = state.text.LineEndFrom(state.cursor);
    state.column =
        int(std::min(size_t(state.column) + (line_end - state.cursor), size_t(LastColumn)));
    state.cursor = line_end;
}

void PageUp(EditorState& state, ScreenEffects& effects) {
    ShowPageAt(state, state.text.LineStartAbove(state.cursor, PageLines), effects);
}

void PageDown(EditorState& state, ScreenEffects& effects) {
    ShowPageAt(state, state.text.PastLineEnds(state.cursor, PageLines), effects);
}
