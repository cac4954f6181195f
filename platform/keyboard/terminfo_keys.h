// The key decoder for the terminal ncurses was started on: the common sequences plus what the
// terminal's terminfo entry says its keys send.
#pragma once

#include "platform/keyboard/key_decoder.h"

namespace platform {

// Needs the terminfo entry loaded (ncurses started).
KeyDecoder TerminfoKeyDecoder();

}  // namespace platform
