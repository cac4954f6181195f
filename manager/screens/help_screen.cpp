// MORVEK's help screen.
#include "manager/prompts/colored_text.h"
#include "manager/screens/start_up.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

namespace {

// Does no wrapping of its own, so a text too long for one row must be split by the caller.
void WriteLine(int color, std::string_view text) {
    WriteColored(color, text);
    platform::ConsoleWriteLn();
}

}  // namespace

void ShowHelp() {
    platform::ClrScr();
    WriteLine(LightGreen, "\xB0\xB1\xB2\xB1\xB0 Morvek 1.3 The News Bulletin Manager For Kivota");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteLine(White, " MORVEK [command] ");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    WriteLine(LightGray, " Commands ");
    platform::ConsoleWriteLn();
    WriteLine(LightGray, " /F   -  Purges the bulletin data file without a question.");
    WriteLine(LightGray,
              " /P   -  Prompts you with a \"Are You Sure? [No]: \" prompt.  For  purging the");
    WriteLine(LightGray,
              "         bulletin data file.  (Shrinking filesize by removing bulletins marked");
    WriteLine(LightGray, "         with a delete key.)");
    WriteLine(LightGray, " /?   -  Loads up this help screen.");
    platform::ConsoleWriteLn();
    WriteColored(Yellow,
                 "For more information on the switches and what they do, please read KIVOTA.DOC");
    WriteLine(LightGray, "");
}
