#include "doorrt/supervision/sysop_help.h"

#include "doorrt/config/door_info.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/screen_utilities.h"
#include "doorrt/supervision/hot_keys.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

namespace {

constexpr uint16_t TitleColor = Yellow;
constexpr uint16_t KeyColor = LightCyan;
constexpr uint16_t TextColor = LightGray;
constexpr uint16_t PromptColor = LightGreen;
// The title box and its blank line fill rows 1 to 4, the arrows 5 and 6, and the four installed
// letters 7 to 10. A fourteenth named letter would land on this row.
constexpr int PromptRow = 20;

void ShowTitleBox() {
    const std::string title = " Jambrel Hot-Key Help Info ";
    const std::string bar(title.size(), '\xC4');
    platform::ConsoleWriteLn("\xDA" + bar + "\xBF");
    platform::ConsoleWriteLn("\xB3" + title + "\xB3");
    platform::ConsoleWriteLn("\xC0" + bar + "\xD9");
    platform::ConsoleWriteLn();
}

void ShowKey(std::string_view key, std::string_view meaning) {
    SetLocalFore(KeyColor);
    platform::ConsoleWrite(key);
    SetLocalFore(TextColor);
    platform::ConsoleWriteLn(meaning);
}

}  // namespace

void SysopHelp() {
    DoorWriteLn();
    DoorWriteLn("Sysop using system, please stand-by....");
    StoreScreenInSaveArea();
    platform::ClrScr();
    const uint16_t fore = DoorInfo.Run.LocalFore;
    const uint16_t back = DoorInfo.Run.LocalBack;

    SetLocalFore(TitleColor);
    ShowTitleBox();
    ShowKey("UP-ARR: ", "Time limit + 2");
    ShowKey("DN-ARR: ", "Time limit - 2");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (const HotKeyEntry& entry = HotKeyOf(letter); !entry.Name.empty())
            ShowKey(std::string("ALT-") + letter + ":  ", entry.Name);

    platform::GotoXY(1, PromptRow);
    SetLocalFore(PromptColor);
    platform::ConsoleWrite("- Any key to continue -");
    // The sysop's own key: the caller's keys wait in the link meanwhile.
    platform::ReadBiosKey();

    SetLocalFore(fore);
    SetLocalBack(back);
    RestoreScreenFromSaveArea();
}
