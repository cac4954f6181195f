#include "doorrt/link/link_start.h"

#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "doorrt/supervision/call_end.h"
#include "doorrt/supervision/call_log.h"
#include "doorrt/supervision/supervision.h"
#include "doorrt/supervision/sysop_notice.h"
#include "platform/chips/com_ports.h"
#include "platform/keyboard/console_keyboard.h"
#include "platform/lines/host_line.h"
#include "platform/screen/console.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <string>
#include <string_view>

namespace {

constexpr int FossilWarningPauseMs = 1000;

// A remote call on a port nobody gave a line would only end at once as a carrier loss, with
// either driver: what is missing is the door's option, not another driver.
[[noreturn]] void StopOnPortWithoutLine() {
    const std::string port = std::to_string(DoorInfo.ComPort);
    const std::string notice = "COM" + port + " has no line: start the door with --com" + port +
                               "=stdio, fd:N, tcp:, listen: or a device";
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn(notice);
    TellSysop(notice);
    platform::Delay(FossilWarningPauseMs);
    NoteCallEnd(CallEndReason::Error, "COM" + port + " has no line");
    platform::Halt(0);
}

// Opening a listen: line blocks until a caller connects, which may be never: the sysop sees
// what the door waits for, and a run stopped meanwhile (by a signal, or Esc or Ctrl-C at the
// local console) is logged as one nobody called.
void SayWaitingForCaller(const std::string& address) {
    platform::ConsoleWriteLn("Waiting for a caller on " + address);
    platform::RefreshScreen();
    LogWaitingForCaller(address);
    NoteCallEnd(CallEndReason::NoCaller);
}

// Esc or Ctrl-C at the local console gives up the wait, as a stop by the BBS would; any other
// key means nothing before a caller is there and is dropped.
void WatchWhileWaitingForCaller() {
    while (platform::KeyPressed()) {
        const uint8_t character = platform::ReadBiosKey().character;
        if (character != 0 && platform::LeaveKeys.find(char(character)) != std::string_view::npos)
            platform::Halt(0);
    }
}

}  // namespace

void OpenCallerLink() {
    platform::SetBlockedWriteWatch(WatchWhileCallerBlocks);
    platform::SetCallerWaitWatch(WatchWhileWaitingForCaller);
    if (!platform::ComPortHasLine(DoorInfo.ComPort)) StopOnPortWithoutLine();
    if (DoorInfo.UseFossil)
        LinkSelectFossil();
    else
        LinkSelectInternal();
    const std::string listen_address = platform::ComListenAddress(DoorInfo.ComPort);
    if (!listen_address.empty()) SayWaitingForCaller(listen_address);
    const bool accepted = LinkOpen(DoorInfo.ComPort);
    if (!listen_address.empty()) NoteCallEnd(CallEndReason::Normal);
    LinkSetBaud(DoorInfo.BaudRate);
    DoorInfo.Run.LinkOpened = true;
    if (DoorInfo.UseFossil && !accepted) {
        platform::ConsoleWriteLn();
        platform::ConsoleWriteLn(
            "Fossil was not initialized properly! You should change to INTERNAL");
        platform::ConsoleWriteLn("communications routines.");
        platform::Delay(FossilWarningPauseMs);
    }
}

namespace {

[[noreturn]] void EndCallForCarrierDrop() {
    platform::ConsoleWriteLn();
    platform::ConsoleWriteLn("Carrier Dropped, returning to BBS.");
    // The exit that follows waits for nothing, so the terminal is brought up to date here.
    platform::RefreshScreen();
    DoorInfo.Run.CarrierLost = true;
    NoteCallEnd(CallEndReason::CarrierDropped);
    platform::Halt(0);
}

}  // namespace

void CheckCarrier() {
    if (!DoorInfo.Run.LinkOpened) return;
    // A write to a caller who has gone is what shows the hang-up on some lines.
    LinkPushOutput();
    if (!LinkCarrier()) EndCallForCarrierDrop();
}

bool CheckCarrierForInput() {
    if (!DoorInfo.Run.LinkOpened) return false;
    LinkPushOutput();
    const LinkLineState state = LinkLineNow();
    if (!state.carrier) EndCallForCarrierDrop();
    return state.char_ready;
}
