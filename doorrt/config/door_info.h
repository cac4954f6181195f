// DoorInfo: the door runtime's one record of settings and caller facts, filled by the
// configuration file and command line, then by the BBS drop file, and the run state that the
// door I/O and the call supervision keep. Strings are CP437 byte strings; a value longer than
// its field is cut to the field's length wherever it is stored (StoreText does that).
#pragma once

#include "platform/screen/pc_colors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DoorInfoRecord {
    // Settings and caller facts, with the values they hold before the drop file is read.
    uint8_t BbsType = 1;
    std::string FirstName;  // string[30]
    std::string LastName;   // string[30]
    uint16_t AccessLevel = 0;
    int16_t TimeAllowed = 0;  // minutes
    uint8_t ComPort = 1;      // 1 = COM1, 0 = none
    // Set by FORCECOM, cleared by COMPORT (the later line counts): a forced port replaces the one
    // the drop file names; otherwise the configured port stands only for a drop file that
    // carries none (PCBoard 12).
    bool ComPortForced = false;
    // Held in 32 bits although DOS held 16: today's drop files say 115200, which 16 bits would
    // show and set as 49664.
    uint32_t BaudRate = 0;
    uint8_t Node = 1;
    bool LocalMode = false;
    uint8_t Graphics = 0;
    bool ColorOne = false;
    bool Ansi = false;
    std::string BbsName = "The Not-Yet-Named bbs";  // string[70]
    std::string SysopFirst = "KORRE";                // string[30]
    std::string SysopLast = "DALSO";                 // string[30]
    uint16_t MaxTime = 999;
    bool Quiet = false;
    bool LocalColor = true;
    uint8_t StatusFore = platform::pc_color::Black;
    uint8_t StatusBack = platform::pc_color::LightGray;
    bool StatusLine = true;
    bool Lines43 = false;
    bool UseFossil = true;
    std::string DropPath;  // string[255]
    bool SoundBlaster = false;
    uint16_t SbInterrupt = 7;
    uint16_t SbAddress = 544;
    // Minutes a remote caller may leave a key wait unanswered before the door ends the call;
    // 0 for no limit (IDLELIMIT).
    uint16_t IdleLimit = 0;
    // The call log's file, empty for none (LOGFILE).
    std::string LogFile;

    // Run state.
    uint16_t StartHour = 0;
    uint16_t StartMinute = 0;
    uint16_t StartSecond = 0;
    int16_t TimeAdjust = 0;
    uint8_t ScreenRows = 25;
    uint16_t SavedVideoMode = 3;
    uint8_t CurrentFore = platform::pc_color::LightGray;
    uint8_t CurrentBack = platform::pc_color::Black;
    uint16_t DefaultFore = platform::pc_color::LightGray;
    uint16_t DefaultBack = platform::pc_color::Black;
    uint16_t LocalFore = platform::pc_color::LightGray;
    uint16_t LocalBack = platform::pc_color::Black;
    uint16_t LineCount = 1;
    bool MorePrompt = false;
    uint8_t PendingKey = 0;
    bool KeyFromRemote = false;
    // A caller's byte taken in the same pass as a local key: it is the next key.
    std::optional<uint8_t> HeldCallerByte;
    bool CarrierLost = false;
    bool LinkOpened = false;
    bool StatusRedraw = true;
};

// Field lengths of the string fields.
constexpr size_t NameFieldLength = 30;
constexpr size_t BbsNameFieldLength = 70;
constexpr size_t DropPathFieldLength = 255;
constexpr size_t DoorNameFieldLength = 60;

extern DoorInfoRecord DoorInfo;
// Shown in the status line; the door sets it after DoorStart.
extern std::string DoorName;

// Stores text into a string field of the given length, cut to fit.
inline void StoreText(std::string& field, std::string_view text, size_t field_length) {
    field.assign(text.substr(0, field_length));
}
