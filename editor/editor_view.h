// The editor's cursor on the screen and what each editing step changes there. The text window
// is rows 0 to 23 of the screen; a line shows in columns 0 to 73 and is cut after its 74th
// character; the cursor's column runs from 0 to 74. The column is normally the cursor's offset
// in its line, but a Right at column 74 of a longer line continues at column 0 of the next row
// while the cursor stays in the same line, so the row and the column are kept as state rather
// than worked out from the text. Every step appends the screen changes it needs to `effects`
// and redraws nothing else: the screen itself is not stored.
#pragma once

#include "editor/screen_effects.h"
#include "editor/text_buffer.h"

constexpr int WindowRows = 24;    // rows 0-23; the status bar is row 24
constexpr int ShownColumns = 74;  // a line shows in columns 0-73
constexpr int LastColumn = 74;    // the cursor's column goes up to 74, where typing stops
constexpr int PageLines = 24;

struct EditorState {
    TextBuffer text;
    size_t cursor = 0;
    int row = 0;
    int column = 0;
};

// The screen at start-up and after a page move: the status bar and the window drawn from the
// cursor, which is at row 0, column 0.
void DrawWholeScreen(const EditorState& state, ScreenEffects& effects);

void InsertCharacter(EditorState& state, char character, ScreenEffects& effects);
void SplitLine(EditorState& state, ScreenEffects& effects);
void DeleteAtCursor(EditorState& state, ScreenEffects& effects);
void DeleteBeforeCursor(EditorState& state, ScreenEffects& effects);
void DeleteToLineEnd(EditorState& state, ScreenEffects& effects);

void CharacterLeft(EditorState& state, ScreenEffects& effects);
void CharacterRight(EditorState& state, ScreenEffects& effects);
void LineUp(EditorState& state, ScreenEffects& effects);
void LineDown(EditorState& state, ScreenEffects& effects);
void CursorToLineStart(EditorState& state);
void CursorToLineEnd(EditorState& state);
void PageUp(EditorState& state, ScreenEffects& effects);
void PageDown(EditorState& state, ScreenEffects& effects);
