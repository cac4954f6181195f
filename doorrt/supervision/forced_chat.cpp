#include "doorrt/supervision/forced_chat.h"

#include "doorrt/config/door_info.h"
#include "doorrt/input/door_input.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "platform/screen/console.h"
#include "platform/screen/control_characters.h"
#include "platform/screen/pc_colors.h"

#include <string>

using namespace platform::pc_color;

using namespace platform::control;

namespace {

constexpr uint16_t NoticeColor = LightRed;
constexpr uint16_t CallerColor = Yellow;
constexpr uint16_t SysopColor = LightBlue;
constexpr int WrapAtColumn = 76;
// The word is a string[255]: longer runs without a blank keep their first 255 characters, so
// what a wrap moves to the next line stays short whatever a caller floods in.
constexpr size_t MaxWordLength = 255;

}  // namespace

void ForcedChat() {
    DoorWriteLn();
    DoorSetFore(NoticeColor);
    DoorWriteLn("Chat mode enabled. ESC exits.");
    DoorSetFore(SysopColor);

    bool last_from_caller = false;
    int wrap_column = 0;  // the column after the last blank on this line; 0 for none
    std::string word;     // the characters typed since that blank
    char key;
    do {
        key = char(DoorReadChar());
        if (DoorInfo.Run.KeyFromRemote != last_from_caller) {
            DoorSetFore(DoorInfo.Run.KeyFromRemote ? CallerColor : SysopColor);
            last_from_caller = DoorInfo.Run.KeyFromRemote;
        }
        DoorWrite(std::string(1, key));
        switch (key) {
            case Backspace:
                DoorWrite(" \b");
                if (!word.empty()) word.pop_back();
                break;
            case CarriageReturn:
                DoorWrite("\n");
                wrap_column = 0;
                word.clear();
                break;
            case ' ':
                wrap_column = platform::WhereX();
                word.clear();
                break;
            default:
                if (word.size() < MaxWordLength) word += key;
                break;
        }
        if (platform::WhereX() >= WrapAtColumn) {
            if (wrap_column != 0) {
                while (platform::WhereX() > wrap_column)
                    DoorWrite("\b \b");
                DoorWriteLn();
                DoorWrite(word);
            } else {
                DoorWriteLn();
            }
        }
    } while (key != Escape);

    DoorSetFore(DoorInfo.DefaultFore);
}
