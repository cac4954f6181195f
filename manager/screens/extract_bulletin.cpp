// "Extract News Bulletin" (menu key 7): the text lines of a bulletin, exactly as stored, to a
// text file that the sysop names: one line per bulletin line, each ended by CR LF, nothing else.
// The record's Active is not looked at, so a deleted bulletin whose number is typed is
// extracted too. An empty file name (Enter on the empty field, or Esc) writes nothing and
// returns to the menu: the lines have no file to go to, and the program's standard output is
// the terminal that the full-screen manager is drawn on. The name is a host path of any length;
// one that cannot be created (a missing directory, a name too long) is refused with a notice,
// never cut to fit.
#include "manager/data/bulletin_text_file.h"
#include "manager/data/working_state.h"
#include "manager/prompts/choose_bulletin.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

std::string AskFileName() {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    const std::string file_name = ReadFileName();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    return file_name;
}

void RefuseFileName(std::string_view file_name, std::string_view why_not) {
    platform::Sound(750, 450);
    WriteColored(LightGray, "Cannot Create: ");
    WriteColored(Blink + LightRed, file_name);
    platform::ConsoleWriteLn();
    WriteColored(LightGray, why_not);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
}

}  // namespace

void ExtractBulletin() {
    if (!OpenBulletinScreen("Extract News Bulletin", 28)) return;
    if (!ChooseBulletin(PickerMode::ListActive)) return;
    const std::string file_name = AskFileName();
    std::string why_not;
    if (!file_name.empty() &&
        !TryWriteBulletinTextFile(Session().CurrentBulletin, file_name, why_not))
        RefuseFileName(file_name, why_not);
}
