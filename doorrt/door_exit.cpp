/*
 * Releases the link, flushing output before closing it, then restores the video mode and cursor
 * whether or not a link was open.
 */
#include "doorrt/door_exit.h"

#include "doorrt/door_info.h"
#include "doorrt/link.h"
#include "doorrt/screen_utilities.h"
#include "platform/console.h"

void DoorExit() {
    if (DoorInfo.LinkOpened) {
        LinkFlushOutput();
        platform::ConsoleWriteLn("De-initializing fossil.");
        LinkClose();
        DoorInfo.LinkOpened = false;
    }
    SetTextMode(DoorInfo.SavedVideoMode);
    CursorOn();
}
