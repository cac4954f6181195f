// The settings KIVOTA.CTL may change, at the values they hold when it says nothing, and the
// lengths of their text fields. The door's DoorInfo carries them (the drop file then changes
// BbsType, ComPort and ColorOne for the call); MORVEK reads them for the BBS name of its news
// files. Strings are CP437 byte strings; a value longer than its field is cut to the field's
// length wherever it is stored (StoreText does that).
#pragma once

#include "common/door_config/bbs_type_codes.h"
#include "platform/screen/pc_colors.h"

#include <cstdint>
#include <string>
#include <string_view>

struct DoorSettings {
    uint8_t BbsType = LocalBbsType;
    uint8_t ComPort = 1;  // 1 = COM1, 0 = none
    // Set by FORCECOM, cleared by COMPORT (the later line counts): a forced port replaces the one
    // the drop file names; otherwise the configured port stands only for a drop file that
    // carries none (PCBoard 12).
    bool ComPortForced = false;
    bool ColorOne = false;
    std::string BbsName = "The Not-Yet-Named bbs";  // string[70]
    std::string SysopFirst = "KORRE";               // string[30]
    std::string SysopLast = "DALSO";                // string[30]
    uint16_t MaxTime = 999;
    bool Quiet = false;
    bool LocalColor = true;
    uint8_t StatusFore = platform::pc_color::Black;
    uint8_t StatusBack = platform::pc_color::LightGray;
    bool StatusLine = true;
    bool Lines43 = false;
    bool UseFossil = true;
    bool SoundBlaster = false;
    uint16_t SbInterrupt = 7;
    uint16_t SbAddress = 0x220;
    // Minutes a remote caller may leave a key wait unanswered before the door ends the call;
    // 0 for no limit (IDLELIMIT).
    uint16_t IdleLimit = 0;
    // The call log's file, empty for none (LOGFILE).
    std::string LogFile;
    // Alt+D opens the sysop's shell (SYSOPSHELL ON): the one hot key that hands out an account
    // of the system, so it is off unless the configuration file turns it on.
    bool SysopShell = false;
};

// Field lengths of the string fields.
constexpr size_t NameFieldLength = 30;
constexpr size_t BbsNameFieldLength = 70;

// Stores text into a string field of the given length, cut to fit.
inline void StoreText(std::string& field, std::string_view text, size_t field_length) {
    field.assign(text.substr(0, field_length));
}
