// Callers' terminals and BBS software send Enter as CR, CR NUL (telnet's NVT form) or CR LF,
// also on lines that are not telnet ones; the door knows only CR. So on every line a NUL or LF
// straight after a CR is taken out, also when the CR ended the previous read. The CR itself is
// passed on at once, never held back waiting for what follows.
#pragma once

#include "platform/lines/host_line.h"

namespace platform {

std::unique_ptr<HostLine> WithEnterFolding(std::unique_ptr<HostLine> line);

}  // namespace platform
