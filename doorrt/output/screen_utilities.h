// The runtime's screen and text utilities: numbers as text, the text mode, the saved text
// screen that the sysop's help and shell restore, and the cursor shape.
#pragma once

#include <cstdint>
#include <string>

// Decimal, with a minus sign when negative and no leading blanks or zeros.
std::string IntToText(int16_t number);

// Text modes as the PC's BIOS and the Pascal run time number them: 3 is 80 x 25 colour, and
// the 8x8 font that gives 43 or 50 rows adds 256.
constexpr uint16_t Color80TextMode = 3;
constexpr uint16_t Font8x8 = 256;

// The text mode in force now.
uint16_t CurrentTextMode();
// Switches to a text mode, which clears the screen and resets the window and the colours.
void SetTextMode(uint16_t mode);

// The text screen and the cursor into the program's one save area (a second store replaces
// the first), and back from it: what the sysop's help and shell put back when they end.
void StoreScreenInSaveArea();
void RestoreScreenFromSaveArea();

void CursorOff();
// The normal underline cursor: the two lowest scan lines of the character cell.
void CursorOn();
