#include "doorrt/supervision/door_start.h"

#include "common/upper_case.h"
#include "doorrt/config/door_arguments.h"
#include "doorrt/config/door_config.h"
#include "doorrt/config/door_info.h"
#include "doorrt/drop_files/drop_file.h"
#include "doorrt/input/clock_ms.h"
#include "doorrt/input/more_pause.h"
#include "doorrt/link/link_start.h"
#include "doorrt/output/door_colors.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/door_stream.h"
#include "doorrt/output/screen_utilities.h"
#include "doorrt/supervision/call_log.h"
#include "doorrt/supervision/door_exit.h"
#include "doorrt/supervision/hot_keys.h"
#include "doorrt/supervision/sysop_help.h"
#include "doorrt/supervision/system_info.h"
#include "platform/screen/console.h"
#include "platform/screen/pc_colors.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

using namespace platform::pc_color;

namespace {

// The door output scrolls in the full-width window above the status row.
void SetOutputWindow() {
    platform::ClrScr();
    platform::Window(1, 1, platform::ScreenModel::Columns, DoorInfo.ScreenRows - 1);
}

// Row ScreenRows stays outside the window for the status line: 25 rows give an output window of
// rows 1 to 24. With Lines43 the count is taken from the screen after the mode switch, not
// assumed.
void SetScreenMode() {
    DoorInfo.ScreenRows = 25;
    if (DoorInfo.Lines43) {
        SetTextMode(Color80TextMode + Font8x8);
        DoorInfo.ScreenRows = uint8_t(platform::ScreenRows());
    }
    SetOutputWindow();
}

// "?" (or "/?") as the first argument asks for the sysop's hot-key help instead of a call.
bool HotKeyHelpAsked() {
    return !DoorArguments.empty() && (DoorArguments[0] == "?" || DoorArguments[0] == "/?");
}

void NoteStartTime() {
    const platform::TimeOfDay now = platform::TheClock().Now();
    DoorInfo.StartMs = NowMs() - now.hundredths * 10;
}

void WriteBanner() {
    DoorWriteLn();
    DoorWriteLn(" Jambrel door runtime 1.3 for ANSI-BBS doors");
    DoorWriteLn(" FOSSIL and UART links, the drop files of the common BBS families");
    DoorWriteLn();
}

}  // namespace

void DoorStart(std::string_view config_file_name) {
    DoorInfo.SavedVideoMode = CurrentTextMode();
    DoorInfo.Run.PendingKey = 0;
    DoorInfo.ScreenRows = 25;
    SetOutputWindow();

    DoorInfo.Node = 1;
    DoorInfo.Run.LinkOpened = false;
    DoorInfo.Run.CarrierLost = false;

    platform::InstallExitProcedure(DoorExit);
    DoorInfo.Run.StatusRedraw = true;
    InstallHotKeys();

    ReadDoorConfig(config_file_name);

    SetScreenMode();
    SetLocalFore(LightGray);
    SetLocalBack(Black);
    DoorInfo.DefaultFore = LightGray;
    DoorInfo.DefaultBack = Black;
    ShowCallLogOpenFailureAgain();
    if (HotKeyHelpAsked()) {
        SysopHelp();
        platform::Halt(0);
    }

    NoteStartTime();
    ReadDropFile();
    LogCaller();
    SystemInfo();
    if (!DoorInfo.LocalMode) OpenCallerLink();

    DoorInfo.Run.CurrentFore = uint8_t(DoorInfo.DefaultFore);
    DoorInfo.Run.CurrentBack = uint8_t(DoorInfo.DefaultBack);
    DoorSetFore(DoorInfo.DefaultFore);
    DoorSetBack(DoorInfo.DefaultBack);

    DoorInfo.MorePrompt = true;
    DoorInfo.Pager = MorePause;
    DoorInfo.Run.LineCount = 1;
    DoorInfo.Run.TimeAdjust = 0;
    WriteBanner();

    StoreText(DoorInfo.FirstName, UpperCase(DoorInfo.FirstName), NameFieldLength);
    StoreText(DoorInfo.LastName, UpperCase(DoorInfo.LastName), NameFieldLength);
    if (DoorInfo.Node == 0) DoorInfo.Node = 1;
    OpenDoorOutput();
}
