// Telnet handling around a socket line: 0xFF doubled on output; commands, option negotiation
// and subnegotiations taken out of the input (a command split across reads is still removed,
// the filter keeps its state). When the door accepted the caller itself it also asks the
// client for a character-at-a-time, binary session that the door echoes. Nothing is ever
// inflated: subnegotiations (a compression start among them) never reach the parser, so one
// read adds at most the bytes that arrived.
#pragma once

#include "platform/lines/host_line.h"

namespace platform {

std::unique_ptr<HostLine> WithTelnet(std::unique_ptr<HostLine> line, bool negotiate);

}  // namespace platform
