#include "doorrt/output/screen_utilities.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

constexpr int NormalRows = 25;
// The 8x8 font on the VGA that the console stands for gives 50 rows.
constexpr int Font8x8Rows = 50;

// Bit 5 of the start line hides the cursor (INT 10h AH=01h with CX = 2000h).
constexpr uint8_t HiddenCursorStart = 0x20;
// The emulated adapter is a colour VGA: its 25-row mode uses the 8x16 font, the 50-row mode
// the 8x8 font (what INT 10h AX=1130h reports as the character height).
constexpr uint8_t NormalFontHeight = 16;
constexpr uint8_t Font8x8Height = 8;

uint8_t CharacterHeight() {
    return platform::ScreenRows() > NormalRows ? Font8x8Height : NormalFontHeight;
}

// The program's one save area.
platform::ScreenSnapshot SavedScreen;

}  // namespace

std::string IntToText(int16_t number) { return std::to_string(number); }

uint16_t CurrentTextMode() {
    return platform::ScreenRows() > NormalRows ? Color80TextMode + Font8x8 : Color80TextMode;
}

void SetTextMode(uint16_t mode) {
    platform::TextColor(LightGray);
    platform::TextBackground(Black);
    platform::SetScreenRows((mode & Font8x8) != 0 ? Font8x8Rows : NormalRows);
}

void StoreScreenInSaveArea() { SavedScreen = platform::SaveScreen(); }

void RestoreScreenFromSaveArea() { platform::RestoreScreen(SavedScreen); }

void CursorOff() { platform::BiosSetCursorShape(HiddenCursorStart, 0); }

void CursorOn() {
    const uint8_t height = CharacterHeight();
    platform::BiosSetCursorShape(uint8_t(height - 2), uint8_t(height - 1));
}
