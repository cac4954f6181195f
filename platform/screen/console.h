// The console the programs talk to, in the terms of the PC they were written for: the text
// screen with its window, colours and cursor (1-based columns and rows, as the programs count
// them; converted to the 0-based screen model here), the BIOS keyboard, the speaker and the
// BIOS video calls that Tessun and the door make directly. Everything drawn lands in the one
// ScreenModel; the terminal (or nothing, when headless) is brought up to date whenever the
// program waits, so a program never draws by hand. The screen is declared here; the keys, the
// speaker and the terminal's start and end in the headers included with it.
#pragma once

#include "platform/keyboard/console_keyboard.h"
#include "platform/screen/screen_model.h"
#include "platform/screen/speaker.h"
#include "platform/screen/terminal_console.h"

#include <cstdint>
#include <string_view>

namespace platform {

const ScreenModel& Screen();

// Text at the cursor inside the window in the current attribute (BEL, BS, CR, LF handled).
void ConsoleWrite(std::string_view cp437);
void ConsoleWriteLn(std::string_view cp437 = {});
// Text from outside (a caller's name) with every byte shown as its glyph: a BEL, BS, CR or LF
// in it neither beeps nor moves the cursor anywhere but on.
void ConsoleWriteGlyphs(std::string_view cp437);

void TextColor(int color);       // 0-15; 128 + colour blinks
void TextBackground(int color);  // 0-7; higher values keep their low three bits
uint8_t TextAttr();
void SetTextAttr(uint8_t attribute);

void ClrScr();  // clears the window, cursor to its top left
void ClrEol();  // clears from the cursor to the window's right edge

// Cursor position relative to the window's top left corner, which is (1, 1).
void GotoXY(int column, int row);
int WhereX();
int WhereY();

// The output window in absolute 1-based screen coordinates, corners included.
void Window(int left, int top, int right, int bottom);

int ScreenRows();
// The 80-column text modes: 25 rows, or the 8x8-font mode with 43 or 50 rows. Clears the screen.
void SetScreenRows(int rows);

// BIOS video calls with 0-based rows and columns, corners included, as INT 10h takes them.
void BiosSetCursor(int row, int column);
void BiosScrollUp(int top, int left, int bottom, int right, int lines, uint8_t fill_attribute);
void BiosScrollDown(int top, int left, int bottom, int right, int lines, uint8_t fill_attribute);
void BiosSetCursorShape(uint8_t start, uint8_t end);

ScreenSnapshot SaveScreen();
void RestoreScreen(const ScreenSnapshot& saved);

// Copy the model to the terminal now (only changed cells). Waiting for a key does this itself.
void RefreshScreen();
// Redraw everything on the next refresh, after another program has had the terminal.
void InvalidateScreen();

// A fresh screen model of the given rows with no terminal behind it and no keyboard.
void StartHeadlessConsole(int rows = 25);

}  // namespace platform
