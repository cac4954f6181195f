#include "doorrt/output/door_colors.h"

#include "common/caller_page.h"
#include "doorrt/config/door_info.h"
#include "doorrt/output/door_output.h"
#include "platform/screen/console.h"

#include <string>

void SetLocalFore(uint16_t color) {
    if (DoorInfo.LocalColor) platform::TextColor(color);
    DoorInfo.Run.LocalFore = color;
}

void SetLocalBack(uint16_t color) {
    if (DoorInfo.LocalColor) platform::TextBackground(color);
    DoorInfo.Run.LocalBack = color;
}

void DoorSetFore(uint16_t color) {
    if (!DoorInfo.Ansi) return;
    SetLocalFore(color);
    DoorInfo.Run.CurrentFore = uint8_t(color);
    // "0;" resets bold and the background with the dark colours; "1;" is bold, the bright half.
    SendToCaller(AnsiForeground(color));
}

void DoorSetBack(uint16_t color) {
    if (!DoorInfo.Ansi) return;
    if (color >= 8) color -= 8;
    SetLocalBack(color);
    DoorInfo.Run.CurrentBack = uint8_t(color);
    SendToCaller(AnsiBackground(color));
}
