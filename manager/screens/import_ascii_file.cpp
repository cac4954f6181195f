// "Importing Ascii File": a new bulletin made from a text file that the sysop names, passed
// through Tessun; its empty lines are stored as one blank. Its place and tag are chosen when it
// is stored (StoreNewBulletin).
#include "manager/data/exchange_file.h"
#include "manager/data/new_bulletin_file.h"
#include "manager/data/working_state.h"
#include "manager/prompts/colored_text.h"
#include "manager/prompts/posting_prompt.h"
#include "manager/prompts/prompts.h"
#include "manager/screens/screens.h"

#include "common/data_files.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/clock.h"

#include <string>

using namespace platform::pc_color;

namespace {

// Its own notice: a higher tone sounded three times and a five-second pause before the prompt.
void ShowMissingImportFile(std::string_view file_name) {
    platform::ClrScr();
    platform::Sound(750, 450);
    WriteColored(LightGray, "File Not Found: ");
    platform::Sound(750, 450);
    WriteColored(Blink + LightRed, file_name);
    platform::Sound(750, 450);
    platform::Delay(5000);
    platform::ConsoleWriteLn();
    HitEnterPause();
}

// A file longer or wider than a bulletin is cut as the bulletin is written; the sysop is told how
// much, so that nothing is lost without a word.
void ShowTextCut(const TextCut& cut, std::string_view file_name) {
    platform::ClrScr();
    WriteColored(LightRed, "Text Cut: ");
    WriteColored(LightGray, std::to_string(cut.lines) + " lines and " +
                                std::to_string(cut.characters) + " characters of " +
                                std::string(file_name) + " were left out");
    platform::ConsoleWriteLn();
    WriteColored(LightGray, "(a bulletin holds 199 lines of 74 characters)");
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
}

std::string AskFileName() {
    platform::ConsoleWriteLn();
    const std::string file_name = ReadFileName();
    platform::ConsoleWriteLn();
    return file_name;
}

}  // namespace

void ImportAsciiFile() {
    platform::ClrScr();
    ScreenHeading("Importing Ascii File", 28);
    platform::ConsoleWriteLn();
    CheckNewBulletinCanBeStored();
    TakeTodaysDate();
    Session().CurrentBulletin.Active = 1;

    const std::string file_name = AskFileName();
    if (!file_name.empty()) {
        if (!FileExists(file_name)) {
            ShowMissingImportFile(file_name);
        } else {
            Session().CurrentBulletin.Title.SetText("");
            if (AskTitle()) {
                AskNewBulletinSettings();
                RunEditor(file_name);
                TextCut cut;
                if (!ReadExchangeFile(true, &cut)) {
                    StoreNewBulletin(Session().CurrentBulletin, std::nullopt);
                    if (cut.lines > 0 || cut.characters > 0) ShowTextCut(cut, file_name);
                }
            }
        }
    }
    RemoveExchangeFile();
}
