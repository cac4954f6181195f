/*
 * Brings up the caller's line and ends the run when its carrier is lost. OpenCallerLink picks a
 * driver, opens the port and sets LinkOpened; until that flag is set CheckCarrier returns at once.
 */
#include "doorrt/link_start.h"

#include "doorrt/call_end.h"
#include "doorrt/door_info.h"
#include "doorrt/link.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/exit_chain.h"

namespace {

constexpr int FossilWarningPauseMs = 1000;

}  // namespace

void OpenCallerLink() {
    // The driver is picked first so that the open and the baud rate below go to it.
    if (DoorInfo.UseFossil)
        LinkSelectFossil();
    else
        LinkSelectInternal();
    const bool accepted = LinkOpen(DoorInfo.ComPort);
    LinkSetBaud(DoorInfo.BaudRate);
    DoorInfo.LinkOpened = true;
    if (DoorInfo.UseFossil && !accepted) {
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn("Fossil was not initialized properly! You should change to INTERNAL");
        platform::ConsoleWriteLn("communications routines.");
        platform::Delay(FossilWarningPauseMs);
    }
}

void CheckCarrier() {
    if (!DoorInfo.LinkOpened || LinkCarrier()) return;
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("Carrier Dropped, returning to BBS.");
    // The exit that follows waits for nothing, so the terminal is brought up to date here.
    platform::RefreshScreen();
    DoorInfo.CarrierLost = true;
    // The reason is noted before Halt because the call log reads it back in the exit chain.
    NoteCallEnd(CallEndReason::CarrierDropped);
    platform::Halt(0);
}
