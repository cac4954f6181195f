#include "doorrt/supervision/drop_to_dos.h"

#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "doorrt/output/door_output.h"
#include "doorrt/output/screen_utilities.h"
#include "platform/dos/command_interpreter.h"

void DropToDos() {
    DoorWriteLn();
    DoorWriteLn("Sysop dropping to Dos, please stand-by....");
    StoreScreenInSaveArea();
    if (DoorInfo.LinkOpened)
        LinkClose();
    // COMSPEC with an empty command line is the sysop's shell; a shell that cannot be started
    // just returns, and the door goes on as if the sysop had left it at once.
    platform::RunCommandInterpreter("");
    // The port keeps its line settings across the shell, so the rate is not set again.
    if (DoorInfo.LinkOpened)
        LinkOpen(DoorInfo.ComPort);
    RestoreScreenFromSaveArea();
}
