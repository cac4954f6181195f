// Text to both ends of the call: the caller over the link (only while DoorInfo.Run.LinkOpened) and
// the sysop's local screen, which mirrors the call inside the output window above the status
// row. The caller's bytes collect in the link's queue and reach the host line in blocks at the
// door's next wait (a key, a pause, the end of the program) or once the queue is full, so the
// caller has seen every text before the door waits for anything.
#pragma once

#include <string_view>

// The bytes over the link, first to last, in as few driver calls as it takes (LinkSendText).
void SendText(std::string_view text);
// SendText when the link is open; nothing otherwise.
void SendToCaller(std::string_view text);

void DoorWrite(std::string_view text);
// Text and CR LF to both ends; every 23rd line without a key read in between (one line before
// the last row of a caller whose drop file gives a shorter screen) is followed by the "<More>"
// pause (DoorInfo.Pager) when DoorInfo.MorePrompt is on.
void DoorWriteLn(std::string_view text = {});
// Text and CR LF to both ends, not counted for the pager: the notices of the stops that end a
// call, which no "<More>" pause may hold up (its key wait would run the supervision that is
// stopping the call, and stop it again).
void DoorWriteUnpagedLn(std::string_view text = {});

// Form feed to the caller; the local output window cleared; the line count starts again.
void DoorClearScreen();
// ESC [K to the caller, whatever the caller's graphics; the local line cleared from the cursor.
void DoorClearEol();
