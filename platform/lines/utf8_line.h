// For callers whose terminal expects UTF-8: what the door sends, CP437, leaves as UTF-8 (the
// control codes unchanged, so CR, LF, ESC and BEL still act), and what the caller types comes
// back as CP437. A character split across reads is decoded once the rest arrives; one with no
// CP437 code, and a byte that is not UTF-8, are dropped: a made-up key would be taken as the
// caller's answer.
#pragma once

#include "platform/lines/host_line.h"

namespace platform {

std::unique_ptr<HostLine> WithUtf8(std::unique_ptr<HostLine> line);

}  // namespace platform
