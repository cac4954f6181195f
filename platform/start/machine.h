// The emulated PC as one object: every piece of state the platform keeps for the running
// program (the console and its terminal, the clock and its wait hooks, the exit chain and the
// signal pipe, the CPU with its interrupt controller and vectors, the COM ports with their
// lines and UARTs, the watch over a blocked write, the FOSSIL's receive queues, the COM-line
// settings, the drive table, the caller's terminal settings to restore). The free functions of the platform (ConsoleWrite,
// PortIn, Delay, ...) work on TheMachine(), so the programs' procedural code never sees it.
//
// The machine is built at its first use and never destroyed: exit procedures that run after
// main has returned (or from exit) still find every part. A test starts each case on a fresh
// machine with UseFreshMachine.
#pragma once

#include "platform/chips/com_ports.h"
#include "platform/chips/cpu.h"
#include "platform/lines/host_line.h"
#include "platform/screen/console_state.h"
#include "platform/start/clock.h"
#include "platform/start/exit_chain.h"

#include <array>
#include <csignal>
#include <deque>
#include <memory>
#include <string>
#include <termios.h>
#include <utility>
#include <vector>

namespace platform {

class QueuedLine;
struct TerminalConsole;

struct ClockState {
    ClockState();  // the host's clock
    std::unique_ptr<Clock> clock;
    std::vector<WaitHook> wait_hooks;
    bool running_wait_hooks = false;
};

// What the latest wait saw (wait_record.h).
struct WaitRecordState {
    struct Seen {
        int descriptor;
        int events;
        bool by_wait;  // false: a look since the wait found it ready
    };
    uint64_t wait_number = 1;  // waits begun, from 1: a reader's 0 is "never"
    std::vector<Seen> seen;
    int64_t kept_at_ms = 0;  // when the latest wait returned (monotonic)
};

struct ExitChainState {
    ~ExitChainState();  // closes the signal pipe
    std::vector<ExitProcedure> chain;
    ExitProcedure terminal_restore = nullptr;
    bool halting = false;
    HaltEnding halt_ending = nullptr;  // null: the process exits
    int halt_exit_code = 0;
    int halt_signal = 0;
    std::string halt_message;
    volatile sig_atomic_t signal_number = 0;
    int signal_pipe[2] = {-1, -1};
};

struct CpuState {
    CpuState();  // as the PC boots: flag set, the BIOS's vectors, the controller's boot mask
    bool interrupts_enabled = true;
    bool in_handler = false;
    std::array<InterruptHandler, 256> vectors{};
    Pic8259 pic;
};

struct ComPortState {
    bool opened = false;  // the port's option has been looked at
    std::unique_ptr<QueuedLine> line;
    std::unique_ptr<Uart8250> uart;
};

// The lines given for COM1-COM4 (by --comN= / --com=, or by a drop file).
struct ComLineSettings {
    std::array<std::string, ComPortCount> lines;
    std::array<bool, ComPortCount> given{};  // on the command line: a drop file does not change it
    bool utf8 = false;                       // --utf8: every port's line converts for the caller
};

// The watch a host line's write runs while its peer takes nothing, and whether it runs now (a
// write it makes itself waits unwatched).
struct BlockedWriteWatchState {
    BlockedWriteWatch watch = nullptr;
    bool running = false;
};

struct Machine {
    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    ClockState clock;
    WaitRecordState wait_record;
    ExitChainState exit_chain;
    ConsoleState console;
    std::unique_ptr<TerminalConsole> terminal;
    bool headless = true;
    CpuState cpu;
    ComLineSettings com_lines;
    std::array<ComPortState, ComPortCount> com_ports;
    bool com_hooks_installed = false;
    BlockedWriteWatchState blocked_write_watch;
    CallerWaitWatch caller_wait_watch = nullptr;
    std::array<std::deque<uint8_t>, ComPortCount> fossil_received;
    std::vector<int> inherited_descriptors;
    std::array<std::string, 26> drive_directories;  // A: to Z:, empty for the default
    std::vector<std::pair<int, termios>> saved_terminal_settings;
    std::vector<std::pair<int, int>> descriptor_flags_to_restore;  // inherited lines' F_GETFL
    bool descriptor_flags_restore_installed = false;
    int resize_pipe[2] = {-1, -1};
    volatile std::sig_atomic_t resize_count = 0;    // SIGWINCHs so far, for the renderer
    volatile std::sig_atomic_t stop_requested = 0;  // a SIGTSTP not yet acted on
    std::vector<std::string> temporary_files;       // writes in progress, removed by a stop
    std::string program_name;                       // for lines on standard error
    std::vector<std::string> held_error_lines;      // until the terminal console has stopped
};

// The machine in use, made at its first use. Inline: every port, screen and clock call asks
// for it, several times for each key of a flood.
extern Machine* g_machine;
Machine& FirstMachine();
inline Machine& TheMachine() { return g_machine ? *g_machine : FirstMachine(); }

// Tests: the next case runs on a machine as the process starts with it; the old one is
// destroyed after the new one is in place, so what its parts do on the way out finds a
// machine.
void UseFreshMachine();

}  // namespace platform
