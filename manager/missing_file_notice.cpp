// The "File Not Found" notice and the "[■ Hit Enter ■]" pause it ends with.
#include "manager/colored_text.h"
#include "manager/prompts.h"

#include "platform/console.h"

// Shows the notice for a missing file and holds it on screen until a key is pressed. The pause
// reads a single key and does not test it, so any key ends it, not just Enter.
void HitEnterPause() {
    WriteColored(9, "[");
    WriteColored(15, "\xFE");
    WriteColored(14, " Hit Enter ");
    WriteColored(15, "\xFE");
    WriteColored(9, "]");
    platform::ReadBiosKey();
}

void ShowMissingFile(std::string_view file_name, int frequency_hz, int duration_ms) {
    platform::ClrScr();
    platform::Sound(frequency_hz, duration_ms);
    WriteColored(7, "File Not Found: ");
    WriteColored(140, file_name);
    platform::Sound(frequency_hz, duration_ms);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
}
