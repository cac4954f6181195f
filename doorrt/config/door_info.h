// DoorInfo: the call's one object. Its configuration is filled by the configuration file and
// command line (the settings of DoorSettings), then by the BBS drop file (the caller facts) and
// DoorStart, and stays as it is once the call has begun; Run holds what the door I/O and the
// call supervision change while the call runs.
#pragma once

#include "common/door_config/door_settings.h"
#include "doorrt/link/uart_driver.h"
#include "platform/dos/shared_log_file.h"
#include "platform/screen/pc_colors.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// How a call ended, noted by the stop that ends it (supervision/call_end.h). NoCaller stands while
// the door waits for a caller to connect: only a signal ends that wait.
enum class CallEndReason { Normal, CarrierDropped, TimeLimit, IdleLimit, Error, NoCaller };

// What changes while a call runs: the sysop's time adjustment, the colours at both ends, the
// lines since the last key, the keys held back, the link's state, the status line's updates,
// how the call ended, the call log, the door's own UART driver.
struct DoorRunState {
    int16_t TimeAdjust = 0;
    uint8_t CurrentFore = platform::pc_color::LightGray;
    uint8_t CurrentBack = platform::pc_color::Black;
    uint16_t LocalFore = platform::pc_color::LightGray;
    uint16_t LocalBack = platform::pc_color::Black;
    uint16_t LineCount = 1;
    uint8_t PendingKey = 0;
    bool KeyFromRemote = false;
    // A caller's byte taken in the same pass as a local key: it is the next key.
    std::optional<uint8_t> HeldCallerByte;
    // The clock's monotonic count, in ms, at the status line's last update; none before the first.
    std::optional<int64_t> LastStatusUpdateMs;
    int16_t StatusTimeAdjust = 0;  // TimeAdjust as the status line last showed it
    bool CarrierLost = false;
    bool LinkOpened = false;
    bool StatusRedraw = true;
    CallEndReason EndReason = CallEndReason::Normal;
    std::string EndMessage;  // what the Error end says
    // The call log (supervision/call_log.h), open from StartCallLog to the call's end, and the
    // screen's line about a log that could not be opened (empty when it opened or was not asked for).
    platform::SharedLogFile Log;
    std::string LogOpenFailureScreenLine;
    UartDriverState Uart;
};

struct DoorInfoRecord : DoorSettings {
    // Caller facts, with the values they hold before the drop file is read.
    std::string FirstName;  // string[30]
    std::string LastName;   // string[30]
    uint16_t AccessLevel = 0;
    int16_t TimeAllowed = 0;  // minutes
    // Held in 32 bits although DOS held 16: today's drop files say 115200, which 16 bits would
    // show and set as 49664.
    uint32_t BaudRate = 0;
    uint8_t Node = 1;
    bool LocalMode = false;
    // The rows of the caller's screen when the drop file says (DOOR.SYS line 21); 0 when not.
    uint16_t ScreenLength = 0;
    uint8_t Graphics = 0;
    bool Ansi = false;
    std::string DropPath;  // string[255]
    // /P's directory with the letter case it was given in (DropPath is upper-cased, as DOS had
    // it): the name a message gives a directory that does not exist, where case matters.
    std::string DropPathAsGiven;

    // Where the configuration came from, for the notices that send the sysop to a line of it
    // (ConfigPlaceOf): the full host path of the file read and the line that last set each
    // keyword.
    std::string ConfigPath;
    std::map<std::string, int, std::less<>> ConfigKeywordLines;

    // The call as DoorStart sets it up, constant once the call has begun.
    // The clock's monotonic count (ms) at the start of the second in which the call began: the
    // call's seconds then tick over with the time of day's, and no clock change moves them.
    int64_t StartMs = 0;
    uint8_t ScreenRows = 25;
    uint16_t SavedVideoMode = 3;
    uint16_t DefaultFore = platform::pc_color::LightGray;
    uint16_t DefaultBack = platform::pc_color::Black;
    bool MorePrompt = false;
    // What DoorWriteLn runs after a screenful when MorePrompt is on: the key reader's "<More>"
    // pause, which DoorStart gives the output, since writing text never waits for a key itself.
    void (*Pager)() = nullptr;

    DoorRunState Run;
};

// Field lengths of the string fields beside DoorSettings' own.
constexpr size_t DropPathFieldLength = 255;
constexpr size_t DoorNameFieldLength = 60;

extern DoorInfoRecord DoorInfo;
// Shown in the status line; the door sets it after DoorStart.
extern std::string DoorName;
