#include "doorrt/supervision/drop_to_dos.h"

#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/screen_utilities.h"
#include "platform/dos/command_interpreter.h"
#include "platform/screen/console.h"

void DropToDos() {
    // Without SYSOPSHELL ON the key only says so, at the console: the caller sees nothing.
    if (!DoorInfo.SysopShell) {
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn(
            "Alt-D is off: SYSOPSHELL ON in KIVOTA.CTL turns the sysop's shell on");
        return;
    }
    DoorWriteLn();
    DoorWriteLn("Sysop dropping to Dos, please stand-by....");
    StoreScreenInSaveArea();
    if (DoorInfo.Run.LinkOpened) LinkClose();
    // COMSPEC with an empty command line is the sysop's shell; a shell that cannot be started
    // just returns, and the door goes on as if the sysop had left it at once.
    platform::RunCommandInterpreter("");
    // The port keeps its line settings across the shell, so the rate is not set again.
    if (DoorInfo.Run.LinkOpened) LinkOpen(DoorInfo.ComPort);
    RestoreScreenFromSaveArea();
}
