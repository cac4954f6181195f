// What the terminal console keeps while it runs: curses' screen, the terminal's modes to give
// back and the renderer. Kept by the machine; only the terminal console works on it.
#pragma once

#define _XOPEN_SOURCE_EXTENDED 1
#include "platform/screen/curses_renderer.h"
#include "platform/screen/terminal_mode.h"

#include <memory>
#include <ncursesw/curses.h>
#include <string>

namespace platform {

struct TerminalConsole {
    SCREEN* curses = nullptr;
    RawTerminalMode raw_mode;
    std::unique_ptr<CursesRenderer> renderer;
    bool suspended = false;
    bool start_pending = false;
    std::string program_name;  // for the notice when a pending start finds the terminal unusable
};

}  // namespace platform
