// "Extract News Bulletin" (menu key 7): the text lines of a bulletin, exactly as stored, to a
// text file that the sysop names: one line per bulletin line, each ended by CR LF, nothing else.
// The record's Active is not looked at, so a deleted bulletin whose number is typed is
// extracted too. An empty file name (Enter on the empty field, or Esc) writes nothing and
// returns to the menu: the lines have no file to go to, and the program's standard output is
// the terminal that the full-screen manager is drawn on.
#include "manager/bulletin_text_file.h"
#include "manager/choose_bulletin.h"
#include "manager/prompts.h"
#include "manager/screens.h"
#include "manager/working_state.h"

#include "platform/console.h"

#include <string>

namespace {

constexpr size_t FileNameLength = 12;  // a DOS 8.3 name

std::string AskFileName() {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    const std::string file_name = ReadFileName(FileNameLength);
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    return file_name;
}

}  // namespace

void ExtractBulletin() {
    if (!OpenBulletinScreen("Extract News Bulletin", 28))
        return;
    if (!ChooseBulletin(PickerMode::ListActive))
        return;
    const std::string file_name = AskFileName();
    if (!file_name.empty())
        WriteBulletinTextFile(CurrentBulletin, file_name);
}
