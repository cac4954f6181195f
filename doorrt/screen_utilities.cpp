#include "doorrt/screen_utilities.h"

#include "platform/console.h"

namespace {

constexpr int NormalRows = 25;
// The 8x8 font on the VGA that the console stands for gives 50 rows.
constexpr int Font8x8Rows = 50;

// Bit 5 of the start line hides the cursor (INT 10h AH=01h with CX = 2000h).
constexpr uint8_t HiddenCursorStart = 0x20;
// The emulated adapter draws the text screen with a character cell 8 scan lines high.
constexpr uint8_t CharacterHeight = 8;

// The buffer is the program's one save area: a second SaveScreen replaces the first.
platform::ScreenSnapshot SavedScreen;

}  // namespace

std::string IntToText(int16_t number) {
    return std::to_string(number);
}

uint16_t CurrentTextMode() {
    return platform::ScreenRows() > NormalRows ? Color80TextMode + Font8x8 : Color80TextMode;
}

void SetTextMode(uint16_t mode) {
    platform::TextColor(7);
    platform::TextBackground(0);
    platform::SetScreenRows((mode & Font8x8) != 0 ? Font8x8Rows : NormalRows);
}

void SaveScreen() {
    SavedScreen = platform::SaveScreen();
}

void RestoreScreen() {
    platform::RestoreScreen(SavedScreen);
}

void CursorOff() {
    platform::BiosSetCursorShape(HiddenCursorStart, 0);
}

void CursorOn() {
    platform::BiosSetCursorShape(CharacterHeight - 2, CharacterHeight - 1);
}
