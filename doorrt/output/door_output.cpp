#include "doorrt/output/door_output.h"

#include "doorrt/config/door_info.h"
#include "doorrt/link/link.h"
#include "platform/screen/console.h"
#include "platform/screen/control_characters.h"

#include <algorithm>
#include <string>

using namespace platform::control;

namespace {

// The paging prompt follows the 23rd line after a clear or a key read: 23 lines and the prompt
// fill a screen of 24 rows, the least a BBS caller has, and the local screen above its status
// row. A caller whose drop file gives fewer rows gets the prompt one line before the last row.
constexpr uint16_t MostLinesBeforeMore = 23;

uint16_t LinesBeforeMore() {
    if (DoorInfo.ScreenLength < 2) return MostLinesBeforeMore;
    return std::min<uint16_t>(uint16_t(DoorInfo.ScreenLength - 1), MostLinesBeforeMore);
}

// The sysop's Quiet setting silences the local speaker; the caller still gets the bells.
void WriteLocally(std::string_view text) {
    if (!DoorInfo.Quiet) {
        platform::ConsoleWrite(text);
        return;
    }
    std::string without_bells(text);
    std::erase(without_bells, Bell);
    platform::ConsoleWrite(without_bells);
}

}  // namespace

void SendText(std::string_view text) { LinkSendText(text); }

void SendToCaller(std::string_view text) {
    if (DoorInfo.Run.LinkOpened) SendText(text);
}

void DoorWrite(std::string_view text) {
    SendToCaller(text);
    WriteLocally(text);
}

void DoorWriteLn(std::string_view text) {
    DoorWriteUnpagedLn(text);
    // LineCount is 1 after a clear or a key read, so it is one more than the lines written.
    if (++DoorInfo.Run.LineCount > LinesBeforeMore()) {
        DoorInfo.Run.LineCount = 1;
        if (DoorInfo.MorePrompt && DoorInfo.Pager) DoorInfo.Pager();
    }
}

// A form feed clears a BBS terminal's screen; VT-style terminals (xterm, PuTTY, telnet in a
// Linux console) take it as a line feed, so a caller with ANSI gets the cursor home and the
// erase as well.
void DoorWriteUnpagedLn(std::string_view text) {
    std::string line(text);
    line += "\r\n";
    DoorWrite(line);
}

void DoorClearScreen() {
    SendToCaller(DoorInfo.Ansi ? "\f\x1B[H\x1B[2J" : "\f");
    platform::ClrScr();
    DoorInfo.Run.LineCount = 1;
}

void DoorClearEol() {
    SendToCaller("\x1B[K");
    platform::ClrEol();
}
