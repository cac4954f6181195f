// A real serial line with a modem, such as /dev/ttyS0 or /dev/ttyUSB0: raw 8N1 through
// termios at the rate the program sets when the device has exactly that rate (otherwise at the
// speed it had, the DTE rate the BBS left), DCD as the carrier. HUPCL is cleared so that DTR stays
// raised when the line is closed and the modem keeps the call for the BBS; CLOCAL keeps reads
// and writes from failing while the modem has no carrier.
#pragma once

#include "platform/lines/host_line.h"

#include <string>

namespace platform {

std::unique_ptr<HostLine> OpenSerialDeviceLine(const std::string& path, std::string& why_not);

}  // namespace platform
