#include "doorrt/door_colors.h"

#include "doorrt/door_info.h"
#include "doorrt/door_output.h"
#include "platform/console.h"

#include <string>

namespace {

// ANSI numbers its colours red = 1, green = 2, blue = 4; the PC has blue = 1, green = 2,
// red = 4. Indexed by PC colour 0-7.
constexpr int AnsiForeground[8] = {30, 34, 32, 36, 31, 35, 33, 37};
constexpr int AnsiBackgroundOffset = 10;

}  // namespace

void SetLocalFore(uint16_t color) {
    if (DoorInfo.LocalColor)
        platform::TextColor(color);
    DoorInfo.LocalFore = color;
}

void SetLocalBack(uint16_t color) {
    if (DoorInfo.LocalColor)
        platform::TextBackground(color);
    DoorInfo.LocalBack = color;
}

void DoorSetFore(uint16_t color) {
    if (!DoorInfo.Ansi)
        return;
    SetLocalFore(color);
    DoorInfo.CurrentFore = uint8_t(color);
    // "0;" resets bold and the background with the dark colours; "1;" is bold, the bright half.
    const bool bright = color >= 8;
    const int code = AnsiForeground[(bright ? color - 8 : color) & 7];
    SendToCaller(std::string("\x1B[") + (bright ? "1;" : "0;") + std::to_string(code) + "m");
}

void DoorSetBack(uint16_t color) {
    if (!DoorInfo.Ansi)
        return;
    if (color >= 8)
        color -= 8;
    SetLocalBack(color);
    DoorInfo.CurrentBack = uint8_t(color);
    const int code = AnsiForeground[color & 7] + AnsiBackgroundOffset;
    SendToCaller("\x1B[" + std::to_string(code) + "m");
}
