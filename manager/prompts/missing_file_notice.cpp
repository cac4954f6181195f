// The "File Not Found" notice and the "[■ Hit Enter ■]" pause it ends with.
#include "manager/prompts/missing_file_notice.h"

#include "manager/prompts/colored_text.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

// Tells the user that a file is missing and holds the screen until a key is pressed, so the notice
// can be read before the caller draws over it.
void HitEnterPause() {
    WriteColored(LightBlue, "[");
    WriteColored(White, "\xFE");
    WriteColored(Yellow, " Hit Enter ");
    WriteColored(White, "\xFE");
    WriteColored(LightBlue, "]");
    platform::ReadBiosKey();
}

void ShowMissingFile(std::string_view file_name, int frequency_hz, int duration_ms) {
    platform::ClrScr();
    platform::Sound(frequency_hz, duration_ms);
    WriteColored(LightGray, "File Not Found: ");
    // Blink is added to the colour number, so only the file name blinks; the next WriteColored
    // sets a plain colour again.
    WriteColored(Blink + LightRed, file_name);
    platform::Sound(frequency_hz, duration_ms);
    // The first line end closes the notice's row, the second leaves a blank row above the pause.
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
}
