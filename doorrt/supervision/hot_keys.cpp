#include "doorrt/supervision/hot_keys.h"

#include "doorrt/supervision/drop_to_dos.h"
#include "doorrt/supervision/forced_chat.h"
#include "doorrt/supervision/sysop_help.h"
#include "doorrt/supervision/system_info.h"
#include "platform/keyboard/pc_keys.h"

std::array<HotKeyEntry, HotKeyLetters> HotKeyTable;

void InstallHotKeys() {
    HotKeyTable.fill(HotKeyEntry{});
    HotKeyOf('C') = {ForcedChat, "Forced Chat"};
    HotKeyOf('D') = {DropToDos, "Drop To Dos"};
    HotKeyOf('H') = {SysopHelp, "Help"};
    HotKeyOf('I') = {SystemInfo, "System Info"};
}

// The PC's own key table knows which scan code each letter key has (Alt+letter gives it).
char LetterOfScanCode(uint8_t scan_code) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (platform::AltKey(uint8_t(letter))->scan == scan_code) return letter;
    return 0;
}

HotKeyEntry& HotKeyOf(char letter) { return HotKeyTable[size_t(letter - 'A')]; }
