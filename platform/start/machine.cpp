#include "platform/start/machine.h"

#include "platform/lines/queued_line.h"
#include "platform/screen/curses_renderer.h"
#include "platform/screen/terminal_console_state.h"

#include <unistd.h>

namespace platform {
Machine* g_machine = nullptr;

namespace {

void ClosePipe(int (&pipe)[2]) {
    for (int& end : pipe) {
        if (end >= 0) close(end);
        end = -1;
    }
}

}  // namespace

ExitChainState::~ExitChainState() { ClosePipe(signal_pipe); }

// TerminalConsole is only declared in machine.h, so the constructor and destructor stand here,
// where its full type is known.
Machine::Machine() : terminal(std::make_unique<TerminalConsole>()) {}

Machine::~Machine() { ClosePipe(resize_pipe); }

Machine& FirstMachine() {
    if (!g_machine) g_machine = new Machine;
    return *g_machine;
}

void UseFreshMachine() { std::unique_ptr<Machine> old(std::exchange(g_machine, new Machine)); }

}  // namespace platform
