#include "doorrt/supervision/door_exit.h"

#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "doorrt/output/screen_utilities.h"
#include "platform/screen/console.h"

void DoorExit() {
    if (DoorInfo.Run.LinkOpened) {
        LinkFlushOutput();
        platform::ConsoleWriteLn("De-initializing fossil.");
        LinkClose();
        DoorInfo.Run.LinkOpened = false;
    }
    // The mode switch clears the screen: the terminal keeps the one before it, so the sysop can
    // still read why the call ended.
    platform::KeepFinalScreen();
    SetTextMode(DoorInfo.SavedVideoMode);
    CursorOn();
}
