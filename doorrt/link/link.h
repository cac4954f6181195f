// The door's serial link: one set of operations over two drivers, the FOSSIL driver reached
// through INT 14h and the door's own interrupt-driven driver for 8250/16450 UARTs on COM1 to
// COM4. The rest of the runtime calls only these. The port is the dispatcher's (set by
// LinkOpen); no operation is called while DoorInfo.Run.LinkOpened is false.
#pragma once

#include <cstdint>
#include <string_view>

void LinkInit();
void LinkSelectFossil();
void LinkSelectInternal();
// True when the driver accepted the port and the link is usable.
bool LinkOpen(int port);
void LinkSetBaud(uint32_t bits_per_second);
void LinkSendChar(uint8_t byte);
// The text's bytes in order, as many at a time as the driver takes: FOSSIL function 19h, or the
// UART driver's transmit ring filled in one go.
void LinkSendText(std::string_view text);
// The next received byte, or 0 without waiting when none is there.
uint8_t LinkReadChar();
bool LinkCharReady();
// The byte LinkLineNow just showed waiting: the FOSSIL driver takes it with one call, not a
// status call and a receive call.
uint8_t LinkTakeWaitingChar();
bool LinkCarrier();
// The carrier and whether a received byte waits, from one look at the port: a key wait asks
// both on every pass, and a FOSSIL status call answers both at once.
struct LinkLineState {
    bool carrier;
    bool char_ready;
};
LinkLineState LinkLineNow();
// Waits until every queued byte has been sent.
void LinkFlushOutput();
void LinkClose();

// Hand the output queued so far to the host line now. Every wait does so (the clock's wait
// hooks); the key wait and the carrier check call it first, so what the door wrote has reached
// the caller before it looks for a key or for the caller being gone.
void LinkPushOutput();
// Whether LinkPushOutput has anything to hand over: without it the push cannot wait.
bool LinkOutputQueued();
// The descriptor a key wait polls for caller input on the open port, or -1 when there is none.
int LinkWaitDescriptor();
