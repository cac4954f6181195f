// MORVEK's help screen.
#include "manager/colored_text.h"
#include "manager/start_up.h"

#include "platform/console.h"
#include "platform/pc_colors.h"

using namespace platform::pc_color;

namespace {

// Draws the help page from top to bottom on a cleared screen and returns without waiting for a
// key. WriteLine ends the row after its text, while WriteColored alone leaves the cursor on it.
void WriteLine(int color, std::string_view text) {
    WriteColored(color, text);
    platform::ConsoleWriteLn();
}

}  // namespace

void ShowHelp() {
    platform::ClrScr();
    // The leading bytes are code page 437 shade blocks, written as escapes so that the source
    // file's encoding cannot change them.
    WriteLine(10, "\xB0\xB1\xB2\xB1\xB0 Morvek 1.3 The News Bulletin Manager For Kivota");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteLine(15, " MORVEK [command] ");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteLine(7, " Commands ");
    platform::ConsoleWriteLn();
    WriteLine(7, " /F   -  Purges the bulletin data file without a question.");
    WriteLine(7, " /P   -  Prompts you with a \"Are You Sure? [No]: \" prompt.  For  purging the");
    WriteLine(7, "         bulletin data file.  (Shrinking filesize by removing bulletins marked");
    WriteLine(7, "         with a delete key.)");
    WriteLine(7, " /?   -  Loads up this help screen.");
    platform::ConsoleWriteLn();
    WriteColored(Yellow, "For more information on the switches and what they do, please read KIVOTA.DOC");
    // The empty text only ends the yellow row above, which WriteColored left open.
    WriteLine(7, "");
}
