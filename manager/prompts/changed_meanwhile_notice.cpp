// The notice of a change refused because KIVOTA.DAT changed meanwhile; see its header.
#include "manager/prompts/changed_meanwhile_notice.h"

#include "manager/prompts/colored_text.h"
#include "manager/prompts/missing_file_notice.h"

#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

using namespace platform::pc_color;

void ShowChangedMeanwhile(std::string_view kept_path) {
    platform::Sound(1000, 50);
    platform::ConsoleWriteLn();
    WriteColored(LightRed, "Another Program Changed KIVOTA.DAT Meanwhile: Nothing Was Written.");
    platform::ConsoleWriteLn();
    if (kept_path.empty()) {
        WriteColored(LightGray, "Choose The Bulletin Again To See It As It Is Now.");
    } else {
        WriteColored(LightGray, "Your Text Is Kept In ");
        WriteColored(White, kept_path);
    }
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn();
    HitEnterPause();
}
