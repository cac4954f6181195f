// The console the programs talk to, in the terms of the PC they were written for: the text
// screen with its window, colours and cursor (1-based columns and rows, as the programs count
// them; converted to the 0-based screen model here), the BIOS keyboard, the speaker and the
// BIOS video calls that Tessun and the door make directly. Everything drawn lands in the one
// ScreenModel; the terminal (or nothing, when headless) is brought up to date whenever the
// program waits, so a program never draws by hand.
#pragma once

#include "platform/screen_model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// --- start and end ----------------------------------------------------------------------------

// The console on the terminal of standard input and output: raw mode, the renderer and the
// keyboard decoder. False (and nothing changed) when standard input or output is not a terminal,
// or when it is one that cannot show the screen: TERM unset or unknown to terminfo, or a type
// without cursor addressing such as "dumb".
bool StartTerminalConsole();
// StartTerminalConsole put off until the first refresh (a wait, a pause, a key check), so that
// a door that learns from its drop file that the terminal is its caller's link can still keep
// its hands off it. False (nothing pending) when standard input or output is not a terminal.
// When the terminal then cannot show the screen, the program's name and the notice below go to
// standard error and the program goes on headless: a remote caller is still served.
bool StartTerminalConsoleAtFirstWait(std::string_view program_name);
// Why the terminal cannot show the screen, for standard error: "morvek: cannot show its screen
// on this terminal (TERM=dumb): set TERM to the terminal's type, such as xterm, linux or vt100".
std::string UnusableTerminalNotice(std::string_view program_name);
// The terminal belongs to the caller after all: a pending start is dropped, a running terminal
// console is stopped; the screen model stays, drawn nowhere, and there is no local keyboard.
void KeepConsoleHeadless();
// Give the terminal back in its normal mode (before a child program or the sysop's shell) and
// take it again afterwards, redrawing the whole screen.
void SuspendConsole();
void ResumeConsole();
// Restore the terminal for good; the exit chain's last step. Safe to call more than once. A
// start still pending happens first, so the program's last screen is shown.
void StopConsole();
// The screen as it is now is the one left on the terminal when the console stops, whatever is
// drawn after it: a program that clears its screen on the way out (a DOS program switches the
// text mode back, and that clears it) still leaves its last words readable.
void KeepFinalScreen();

// --- the screen -------------------------------------------------------------------------------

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

// --- the keyboard -----------------------------------------------------------------------------

// A BIOS key: character code, 0 for function and cursor keys, and the PC scan code.
struct BiosKey {
    uint8_t character = 0;
    uint8_t scan = 0;
    uint16_t Code() const { return uint16_t(scan << 8 | character); }
    bool operator==(const BiosKey&) const = default;
};

// True when a key is waiting at the local keyboard (or ReadKey holds an extended key's scan
// code); never blocks.
bool KeyPressed();
// INT 16h AH=00h: waits for the next key. Headless, the program has no keyboard and the wait
// ends the program through the exit chain.
BiosKey ReadBiosKey();
// The CRT ReadKey: a character; an extended key arrives as 0 and its scan code on the next call.
uint8_t ReadKey();
// Line input with echo and Backspace, ended by Enter (not part of the result), up to max_length.
std::string ReadLine(size_t max_length = 255);
// The same, except that a key whose character is one of leave_characters (Esc, Ctrl-C) ends the
// entry at once with nothing, the sysop having chosen to leave; nothing more is echoed.
std::optional<std::string> ReadLineUnlessLeft(size_t max_length, std::string_view leave_characters);

// Descriptor that becomes readable when a local key may be waiting, or -1 when there is none
// (headless). Loops that wait on the keyboard and something else poll it through the Clock.
int KeyboardDescriptor();

// --- the speaker ------------------------------------------------------------------------------

// A tone on the console's speaker (the terminal bell), then a pause of its duration.
void Sound(int frequency_hz, int duration_ms);

// --- headless runs -----------------------------------------------------------------------------

// A fresh screen model of the given rows with no terminal behind it and no keyboard.
void StartHeadlessConsole(int rows = 25);

}  // namespace platform
